#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "rules/GameCore.h"

namespace Quillmoor {

enum class LetterAnimationStyle {
    Fall,
    LeftFall,
    RightFall,
    BorderFall,
    CenterFall,
    LeftPop,
    CenterRotate,
    AroundEnter,
    TopShoot,
    Volcano,
    LeftSlide,
    RotateShoot,
    BorderSpray,
    Bubble
};

/// What all tiles of one entrance share: the style, and the measures of the pile that they are building.
struct LetterAnimationInfo {
    /// By row and column, where the tile of that cell will stand; nothing for an empty cell.
    using Tiles = std::vector<std::vector<std::optional<Vec2>>>;
    static constexpr int styleCount = static_cast<int>(LetterAnimationStyle::Bubble) + 1;

    int GameWidth;
    int GameHeight;
    /// The empty cells of the bottom row before its first letter, and its letters.
    int LeftSpace;
    int LetterHorizontalLength;
    /// The rows that hold a letter.
    int LetterVerticalLength;
    Vec2 CenterPosition;
    Tiles LetterDatas;
    LetterAnimationStyle AnimationStyle;

    LetterAnimationInfo(const GameCore& gameData, Tiles letterDatas, LetterAnimationStyle style = GetRandomStyle());

    static LetterAnimationStyle GetRandomStyle();

    /// The middle column of the bottom row's letters twice, or the two middle ones.
    std::pair<int, int> CalculateHorizontalCenterPoint() const;
    /// Whichever of the two is nearer to a column.
    int CalculateHorizontalCenterPoint(int column) const;
    /// How many tiles come before that cell's, counted row by row from the bottom in the style's own order.
    int GetIndex(Point point) const;

private:
    Vec2 GetCenterPosition() const;
    /// Counts the tiles of a row from `column` on, in steps of `step`. Answers whether it stopped at `point`.
    bool Walk(int row, int column, int step, Point point, int& count) const;
};

}  // namespace Quillmoor
