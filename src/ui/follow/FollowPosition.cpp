/*
 * Moves a node's anchored position with SmoothDamp, one step in each Update while a move is
 * pending. Both classes stop inside a small box around the target; UIPosition stays where it
 * stopped, while UIPositionNew then snaps onto the target.
 */
#include "ui/follow/FollowPosition.h"

#include "engine/motion/Ease.h"

namespace Quillmoor {
namespace {

/// Answers whether the position has come within a unit of the target.
bool StepPosition(Vec2& position, Vec2 target, Vec2& velocity, float smoothTime) {
    position = SmoothDamp(position, target, velocity, smoothTime);
    // Both axes must fit: for a target of 100, 99.2 is near enough.
    return Rect::Around(target, {2, 2}).Contains(position);
}

}  // namespace

void UIPosition::SetTargetPosition(Vec2 position) {
    target = position;
    flag = true;
}

void UIPosition::Update() {
    if (flag) flag = !StepPosition(node().anchoredPosition, target, velocity, smoothTime);
}

void UIPositionNew::SetTargetPosition(Vec2 position) {
    target = position;
    isStart = true;
}

void UIPositionNew::Update() {
    if (!isStart || !StepPosition(node().anchoredPosition, target, velocity, moveTime)) return;
    node().anchoredPosition = target;
    isStart = false;
}

}  // namespace Quillmoor
