/*
 * Moves a node's scale with SmoothDamp. UIScale pops by aiming past full size until Update turns
 * the target back to 1; UIScaleNew steps only while a move is pending.
 */
#include "ui/follow/FollowScale.h"

#include "engine/motion/Ease.h"

namespace Quillmoor {
namespace {

constexpr float closeEnough = 0.01f;

}  // namespace

void UIScale::Display() {
    target = {overshoot, overshoot};
    popping = true;
}

void UIScale::Disappear(float scale) {
    target = {scale, scale};
    popping = false;
}

void UIScale::DisplayWithoutAnimation() {
    node().scale = target = {1, 1};
    popping = false;
}

void UIScale::Update() {
    // With an overshoot of 1.1 the snap starts at about 1.09. After that the target is 1 and the
    // scale lies above it, so the test stays true and smoothTime2 stays in use.
    const bool snapsBack = popping && target.x - node().scale.x <= closeEnough;
    if (snapsBack) target = {1, 1};
    if (node().scale != target)
        node().scale = SmoothDamp(node().scale, target, velocity, snapsBack ? smoothTime2 : smoothTime1);
}

void UIScaleNew::SetTargetScale(Vec2 scale) {
    target = scale;
    isStart = true;
}

void UIScaleNew::Update() {
    if (!isStart) return;
    node().scale = SmoothDamp(node().scale, target, velocity, scaleTime);
    if (!Rect::Around(target, Vec2{2, 2} * closeEnough).Contains(node().scale)) return;
    node().scale = target;
    isStart = false;
}

}  // namespace Quillmoor
