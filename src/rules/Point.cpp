/*
 * Converts a cell position to its text form and back, with an empty result for text that does not
 * fit.
 */
#include "rules/Point.h"

#include "base/Strings.h"

namespace Quillmoor {

std::optional<Point> Point::Parse(std::string_view text) {
    const auto first = text.find_first_not_of("()");
    if (first == text.npos) return std::nullopt;
    const auto parts = Split(text.substr(first, text.find_last_not_of("()") - first + 1), ",");

    constexpr std::size_t labelLength = 2;  // "i:" and "j:"
    if (parts.size() != 2 || parts[0].size() < labelLength || parts[1].size() < labelLength) return std::nullopt;
    // The labels are skipped by length and not compared: "(i:3,j:5)" loses its brackets, splits
    // into "i:3" and "j:5", and yields 3 and 5.
    const auto row = ParseInt(parts[0].substr(labelLength));
    const auto column = ParseInt(parts[1].substr(labelLength));
    if (!row || !column) return std::nullopt;
    return Point{*row, *column};
}

std::string Point::ToString() const {
    return fmt::format("(i:{},j:{})", i, j);
}

}  // namespace Quillmoor
