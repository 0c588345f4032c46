#pragma once

#include "engine/ui/Image.h"

namespace Quillmoor {

/// Shows and hides the highlight of a button: its child image "ImagePress".
class ButtonPress : public Component {
public:
    void ShowImagePress() { Paint(Color::White()); }
    void HideImagePress() { Paint(Color::Clear()); }
    void SetEnable(bool flag) { enable = flag; }

protected:
    void Awake() override;

private:
    void Paint(Color color);

    Ref<Image> imagePress;
    bool enable = true;
};

/// Lights the `ButtonPress` on its node while the button is held, in place of the button's own pressed look.
class PressedCircle : public Component {
public:
    void Display() { node().Get<ButtonPress>()->ShowImagePress(); }
    void Disappear() { node().Get<ButtonPress>()->HideImagePress(); }

protected:
    void Awake() override;
};

}  // namespace Quillmoor
