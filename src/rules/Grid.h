#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "rules/Point.h"
#include "rules/Status.h"

namespace Quillmoor {

/// The cells of a board in one block, row after row from the top. `grid(i, j)` is row i, column j.
class Grid {
public:
    Grid() = default;
    /// Every cell is empty. A negative size counts as 0.
    Grid(int width, int height)
        : columns(std::max(width, 0)), rows(std::max(height, 0)), cells(static_cast<std::size_t>(columns) * rows) {}

    int Width() const { return columns; }
    int Height() const { return rows; }
    bool Contains(Point p) const { return p.i >= 0 && p.i < rows && p.j >= 0 && p.j < columns; }

    Status& operator()(int i, int j) { return cells[i * columns + j]; }
    const Status& operator()(int i, int j) const { return cells[i * columns + j]; }
    Status& operator[](Point p) { return (*this)(p.i, p.j); }
    const Status& operator[](Point p) const { return (*this)(p.i, p.j); }

    std::span<const Status> Row(int i) const { return std::span(cells).subspan(i * columns, columns); }

    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    bool operator==(const Grid&) const = default;

private:
    int columns = 0;
    int rows = 0;
    std::vector<Status> cells;
};

}  // namespace Quillmoor
