#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <fmt/core.h>

namespace Quillmoor {

using EnumNames = std::span<const std::string_view>;

/// An enumeration whose members count up from 0, with `EnumNames NamesOf(TheEnumeration)` declared beside it.
/// Its members print, and format, as their names.
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    NamesOf(value);
};

/// Empty for a value that is no member.
template <NamedEnum Enum>
std::string_view ToString(Enum value) {
    const EnumNames names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    int index = 0;
    for (const std::string_view member : NamesOf(Enum{})) {
        if (member == name) return static_cast<Enum>(index);
        ++index;
    }
    return {};
}

}  // namespace Quillmoor

template <Quillmoor::NamedEnum Enum>
struct fmt::formatter<Enum> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(Enum value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", Quillmoor::ToString(value));
    }
};
