#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Color.h"

namespace Quillmoor {

/// A colour as it stands in files: "FF8000", or "FF800040" when it is not opaque.
struct SerializationColor {
    static constexpr Color Transparent = Color::Clear();

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    SerializationColor() = default;
    SerializationColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// A byte that is missing or malformed stays 255.
    explicit SerializationColor(std::string_view text);

    std::string ToString() const;
    operator Color() const { return Color::Bytes(r, g, b, a); }
    bool operator==(const SerializationColor&) const = default;
};

}  // namespace Quillmoor
