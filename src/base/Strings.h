#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Cutting, joining, parsing and formatting text, the same in every locale.
namespace Quillmoor {

enum class EmptyPieces { Keep, Drop };

std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A whole decimal number; white space around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Fills "{0}", "{1}", … in a text that comes from data. A placeholder without an argument stays as it is.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::string texts[] = {fmt::format("{}", arguments)...};
    return FormatList(pattern, texts);
}

/// How console lines spell a flag.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

/// Escapes everything but letters, digits and "-._~", for use inside an address.
std::string PercentEncode(std::string_view text);

}  // namespace Quillmoor
