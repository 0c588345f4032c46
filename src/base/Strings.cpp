/*
 * Works on text byte by byte and parses numbers through std::from_chars, which ignores the locale.
 * Cutting and trimming return views into the caller's characters, so those must outlive the
 * result. Replacing is a cut followed by a join, and filling a pattern reads its placeholder
 * numbers with the integer parser.
 */
#include "base/Strings.h"

#include <charconv>
#include <cmath>

namespace Quillmoor {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number must use up the whole text: "12a" gives nothing, and neither does a value out of
    // range.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    while (true) {
        // An empty separator cuts nowhere; finding it at 0 would never shorten the text, and the
        // loop would not end.
        const auto end = separator.empty() ? text.npos : text.find(separator);
        const auto piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.push_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Empty pieces must be kept: replacing "x" with "-" in "axxb" cuts it into "a", "" and "b",
    // which join as "a--b".
    const auto pieces = Split(text, from);
    return Join(std::vector<std::string>(pieces.begin(), pieces.end()), to);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // std::from_chars also reads "inf" and "nan" as floats.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const auto close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const int index = close == pattern.npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            // The argument goes straight to the result and is not scanned again, so a "{1}" inside
            // it stays as text.
            result += arguments[index];
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is copied, so in "{{0}" the second brace still starts a
            // placeholder.
            result += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return result;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string result;
    for (const char c : text) {
        if (plain.find(c) != plain.npos) {
            result += c;
        } else {
            // Without the cast, a byte above 7F could be negative and print with a minus sign.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

}  // namespace Quillmoor
