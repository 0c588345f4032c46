#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// Makes its node's rectangle tappable.
class Button : public Component, public PressHandler {
public:
    enum class Transition { None, Tint, SpriteSwap };

    Event<> onClick;
    bool interactable = true;
    Transition transition = Transition::Tint;
    /// The image that shows the press; the node's own unless set.
    Ref<Image> targetImage;
    SpritePtr pressedSprite;

    /// Interactable itself, and in every group above it.
    bool IsTappable() const override;

    void OnPointerDown(const PointerEvent&) override { ShowPressed(IsTappable()); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;
    void OnDisable() override { ShowPressed(false); }

private:
    void ShowPressed(bool pressed);
};

/// Makes a node catch touches, giving it an empty image when it has no graphic.
void CatchTouches(Node& node);

}  // namespace Quillmoor
