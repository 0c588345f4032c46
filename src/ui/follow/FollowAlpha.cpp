/*
 * Moves alphas toward their targets with SmoothDamp, one step in each Update. For the two canvas
 * group classes the setters also raise a flag, which Update clears once the alpha has arrived. The
 * velocity is kept when the target changes, so a fade reversed midway turns around without a jolt.
 */
#include "ui/follow/FollowAlpha.h"

#include "engine/motion/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {
namespace {

/// Answers whether the alpha has arrived.
bool StepAlpha(float& alpha, float target, float& velocity, float smoothTime) {
    alpha = SmoothDamp(alpha, target, velocity, smoothTime);
    // SmoothDamp slows down as it nears the target, so 0.995 on the way to 1 counts as arrived and
    // becomes exactly 1.
    if (std::abs(alpha - target) >= 0.01f) return false;
    alpha = target;
    return true;
}

}  // namespace

void CanvasAlpha::FadeToward(float alpha) {
    target = alpha;
    flag = true;
    node().GetOrAdd<CanvasGroup>().blocksRaycasts = alpha > 0;
}

void CanvasAlpha::Update() {
    if (flag) flag = !StepAlpha(node().roles().group->alpha, target, velocity, smoothTime);
}

void UIAlphaNew::SetTargetAlpha(float alpha, bool raycast, bool interact) {
    auto& group = node().GetOrAdd<CanvasGroup>();
    group.blocksRaycasts = raycast;
    group.interactable = interact;
    target = alpha;
    isStart = true;
}

void UIAlphaNew::SetAlpha(float alpha, bool raycast, bool interact) {
    SetTargetAlpha(alpha, raycast, interact);
    node().roles().group->alpha = alpha;
    isStart = false;
}

void UIAlphaNew::Update() {
    if (!isStart || !StepAlpha(node().roles().group->alpha, target, velocity, fadeTime)) return;
    // Cleared before the events are raised, so a handler that calls Show or Hide starts a fade
    // that stays pending.
    isStart = false;
    if (target == 1) {
        onShowComplete.Raise();
    } else if (target == 0) {
        onHideComplete.Raise();
    }
}

void GraphicAlpha::Update() {
    float& alpha = node().roles().graphic->color.a;
    if (alpha != target) alpha = SmoothDamp(alpha, target, velocity, smoothTime);
}

void UIAlpha::Switch(bool shown) {
    SetTargetAlpha(shown ? 1 : 0);
    if (auto* button = node().Get<Button>()) button->interactable = shown;
}

}  // namespace Quillmoor
