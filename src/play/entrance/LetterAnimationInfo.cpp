/*
 * Measures the pile of letter tiles and gives each tile its turn in the entrance. The constructor
 * copies the board's measures, takes over the tile positions and derives the centre from them.
 * GetIndex then walks the rows from the bottom up, starting each row where the style wants it.
 */
#include "play/entrance/LetterAnimationInfo.h"

#include "base/Log.h"
#include "base/Sources.h"

namespace Quillmoor {

LetterAnimationInfo::LetterAnimationInfo(const GameCore& gameData, Tiles letterDatas, LetterAnimationStyle style)
    : GameWidth(gameData.dataWidth),
      GameHeight(gameData.dataHeight),
      LeftSpace(gameData.GetLeftSpace()),
      LetterHorizontalLength(gameData.GetLetterHorizontalLength()),
      LetterVerticalLength(gameData.GetLetterVerticalLength()),
      LetterDatas(std::move(letterDatas)),
      AnimationStyle(style) {
    // Done in the body because CenterPosition is declared before LetterDatas, so an initializer
    // would read the tiles before they are there.
    CenterPosition = GetCenterPosition();
}

LetterAnimationStyle LetterAnimationInfo::GetRandomStyle() {
    return static_cast<LetterAnimationStyle>(Random(Now().Millisecond()).Below(styleCount));
}

Vec2 LetterAnimationInfo::GetCenterPosition() const {
    if (LetterHorizontalLength == 0) return {};
    const auto& bottom = LetterDatas.back();
    const auto& top = LetterDatas[GameHeight - LetterVerticalLength];
    const Vec2 left = bottom[LeftSpace].value_or(Vec2{});
    const Vec2 right = bottom[LeftSpace + LetterHorizontalLength - 1].value_or(left);
    const auto peak = std::ranges::find_if(top, [](const auto& tile) { return tile.has_value(); });
    return {(left.x + right.x) / 2, peak == top.end() ? left.y : (left.y + (*peak)->y) / 2};
}

std::pair<int, int> LetterAnimationInfo::CalculateHorizontalCenterPoint() const {
    // With LeftSpace 2, a length of 5 gives 4 and 4, and a length of 4 gives 3 and 4.
    const int left = LeftSpace + (LetterHorizontalLength - 1) / 2;
    return {left, LetterHorizontalLength % 2 == 0 ? left + 1 : left};
}

int LetterAnimationInfo::CalculateHorizontalCenterPoint(int column) const {
    const auto [left, right] = CalculateHorizontalCenterPoint();
    return column <= left ? left : right;
}

int LetterAnimationInfo::GetIndex(Point point) const {
    auto [start1, start2] =
        AnimationStyle == LetterAnimationStyle::Bubble ? CalculateHorizontalCenterPoint() : std::pair(0, 0);
    int total = 0;
    for (int row = GameHeight - 1; row >= 0; --row) {
        int leftward = 0;
        int rightward = 0;
        if (Walk(row, start1, -1, point, leftward)) return total + leftward;
        if (Walk(row, start2, 1, point, rightward)) return total + rightward;
        // Mirrored tiles of a Bubble row share a number, so five tiles count 2, 1, 0, 1, 2 and the
        // next row begins 3 higher. In the other styles one of the two walks covers the whole row,
        // and its count is the larger.
        total += std::max(leftward, rightward);
        // The next row starts from the opposite edge, so the order snakes upward.
        if (AnimationStyle == LetterAnimationStyle::RotateShoot) start1 = start2 = GameWidth - 1 - start1;
    }
    Log::Warning("未找到字块");
    return total;
}

bool LetterAnimationInfo::Walk(int row, int column, int step, Point point, int& count) const {
    for (; column >= 0 && column < GameWidth; column += step) {
        if (point == Point{row, column}) return true;
        if (LetterDatas[row][column]) ++count;
    }
    return false;
}

}  // namespace Quillmoor
