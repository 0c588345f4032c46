/*
 * Turns taps on a node into a click event, as long as the button and the groups above it allow it,
 * and shows the press on an image.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace Quillmoor {

void CatchTouches(Node& node) {
    Graphic& graphic = node.roles().graphic ? *node.roles().graphic : node.Add<Image>();
    graphic.raycastTarget = true;
}

void Button::Awake() {
    // Comes first, as the image that it may add is the one found below.
    CatchTouches(node());
    if (!targetImage) targetImage = node().Get<Image>();
}

bool Button::IsTappable() const {
    return interactable && CanvasGroup::Allows(node());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsTappable()) onClick.Raise();
}

void Button::ShowPressed(bool pressed) {
    constexpr Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    if (!targetImage) return;
    // Both are set each time, so a release also clears what an earlier transition left.
    targetImage->stateTint = pressed && transition == Transition::Tint ? pressedTint : Color::White();
    targetImage->overrideSprite = pressed && transition == Transition::SpriteSwap ? pressedSprite : nullptr;
}

}  // namespace Quillmoor
