#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor {

/// Four bytes in memory order, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    /// Gives transparent pixels the colour of a visible neighbour, so that filtering draws no dark rim.
    void BleedEdges();
};

/// PNG, JPEG or WebP; nothing when the bytes are no such picture.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// Empty on failure.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpg(const Bitmap& bitmap, int quality);

}  // namespace Quillmoor
