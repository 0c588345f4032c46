/*
 * Connects pointer presses to a visible highlight, by tinting a child image or through calls on
 * pointer down and up.
 */
#include "ui/widgets/PressedCircle.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"

namespace Quillmoor {

void ButtonPress::Awake() {
    // Without such a child imagePress stays empty, and Paint does nothing.
    if (const Node* highlight = node().Find("ImagePress")) imagePress = highlight->Get<Image>();
}

void ButtonPress::Paint(Color color) {
    if (enable && imagePress) imagePress->color = color;
}

void PressedCircle::Awake() {
    auto& trigger = node().Add<PointerTrigger>();
    trigger.onPointerDown.Subscribe(*this, [this] { Display(); });
    trigger.onPointerUp.Subscribe(*this, [this] { Disappear(); });
    // Keeps the button's own transition from showing alongside this effect.
    if (auto* button = node().Get<Button>()) button->transition = Button::Transition::None;
}

}  // namespace Quillmoor
