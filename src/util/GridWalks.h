#pragma once

#include <algorithm>
#include <iterator>

#include "rules/Direction.h"

/// Helpers for a 2D array held as a list of rows. In an index, x is the row and y the column.
namespace Quillmoor {

namespace DirectionVector {

/// The sum of the steps of every flag that is set.
constexpr Vector2Int GetVector(Direction direction) {
    return {HasFlag(direction, Direction::Down) - HasFlag(direction, Direction::Up),
            HasFlag(direction, Direction::Right) - HasFlag(direction, Direction::Left)};
}

}  // namespace DirectionVector

namespace ExtensionMethods {

bool IsValid(const auto& array, Vector2Int index) {
    return index.x >= 0 && index.x < std::ssize(array) && index.y >= 0 && index.y < std::ssize(array[index.x]);
}

decltype(auto) GetValueAtIndex(const auto& array, Vector2Int index) {
    return array[index.x][index.y];
}

void SetValueAtIndex(auto& array, const auto& value, Vector2Int index) {
    array[index.x][index.y] = value;
}

/// Walks from `start` until `predicate(element, cell)` holds, and answers whether it ever did.
/// `index` counts the elements passed on the way that are not empty.
bool FindValueIndex(const auto& array, Vector2Int start, Direction direction, auto predicate, int& index) {
    const Vector2Int step = DirectionVector::GetVector(direction);
    index = 0;
    for (Vector2Int cell = start; IsValid(array, cell); cell = {cell.x + step.x, cell.y + step.y}) {
        const auto& element = GetValueAtIndex(array, cell);
        if (predicate(element, cell)) return true;
        if (element) ++index;
        if (step == Vector2Int{}) break;
    }
    return false;
}

/// Walks left from `start1` and then right from `start2` when `dimension` is 1, else up and then down.
/// When neither walk finds anything, `index` is the larger count.
bool FindValueIndex(const auto& array, Vector2Int start1, Vector2Int start2, int dimension, auto predicate,
                    int& index) {
    if (FindValueIndex(array, start1, dimension == 1 ? Direction::Left : Direction::Up, predicate, index)) return true;
    const int first = index;
    if (FindValueIndex(array, start2, dimension == 1 ? Direction::Right : Direction::Down, predicate, index)) {
        return true;
    }
    index = std::max(first, index);
    return false;
}

}  // namespace ExtensionMethods
}  // namespace Quillmoor
