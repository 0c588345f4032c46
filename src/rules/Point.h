#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// A cell as the letter tiles hold it: x is the row and y the column.
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
};

/// A cell of the board: row `i` from the top, column `j` from the left.
struct Point {
    int i = 0;
    int j = 0;

    /// Reads the text form; nothing when it is malformed.
    static std::optional<Point> Parse(std::string_view text);
    /// "(i:3,j:5)".
    std::string ToString() const;
    Vector2Int ToVector2Int() const { return {i, j}; }

    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;
    friend bool operator==(Point point, Vector2Int other) { return point.ToVector2Int() == other; }
};

}  // namespace Quillmoor

template <>
struct std::hash<Quillmoor::Point> {
    std::size_t operator()(Quillmoor::Point point) const noexcept {
        return static_cast<std::size_t>(point.i) * 8191 + static_cast<std::size_t>(point.j);
    }
};
