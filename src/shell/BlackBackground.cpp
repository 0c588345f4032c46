/*
 * Fades a dimming layer in and out through its canvas group, while the setters configure it
 * beforehand. Show and Hide share Fade and differ in what they do at its end.
 */
#include "shell/BlackBackground.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {

BlackBackground& BlackBackground::SetSize(float width, float height) {
    node().SetSize({width, height});
    return *this;
}

BlackBackground& BlackBackground::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

BlackBackground& BlackBackground::SetAlpha(float alpha) {
    // Separate from the group's alpha, which the fade moves: 0.6 here shows as 0.3 halfway
    // through.
    imageBlack->color.a = alpha;
    return *this;
}

BlackBackground& BlackBackground::SetSortingOrder(int order) {
    canvas->sortingOrder = order;
    return *this;
}

BlackBackground& BlackBackground::SetOnClick(std::function<void()> action) {
    onClick = std::move(action);
    return *this;
}

void BlackBackground::Show() {
    Fade(1, [this] { group->interactable = true; });
}

void BlackBackground::Hide() {
    Fade(0, [this] { node().Destroy(); });
}

void BlackBackground::OnClickBackground() {
    // A copy, because going back gives this layer its next action.
    if (const auto action = onClick) action();
}

// Taps stay off until a fade-in completes. The running fade is stopped first, so two never drive
// one alpha.
void BlackBackground::Fade(float alpha, std::function<void()> then) {
    group->interactable = false;
    KillTweens(*group);
    FadeTo(*group, alpha, duration).OnComplete(*this, std::move(then));
}

}  // namespace Quillmoor
