#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

/// The parts of the home screen that pop in one after another.
namespace Quillmoor {

class TextLocalization;

class PopGroup : public Component {
public:
    Ref<CanvasGroup> group;
    float duration = 0.4f;

    /// Both take taps once they have faded in.
    void Pop();
    void Show();
    void Hide();

private:
    void FadeIn();
};

/// The Bible button; the picture board is one too.
class ButtonBible : public PopGroup {};

/// The daily button's face: an icon with a label in English, where the label is short, and a larger icon otherwise.
class ButtonDaily : public Component {
public:
    Ref<LayoutElement> imageElement;
    Ref<Node> text;
    /// The gap between the two.
    Ref<Node> empty;

    void RefreshImage();

protected:
    void Start() override { RefreshImage(); }
};

/// The Play button and the daily button.
class StartAndDaily : public PopGroup {
public:
    /// Decorations that come and go with the daily button.
    Ref<Node> imageGrass1;
    Ref<Node> imageGrass2;
    Ref<ButtonDaily> buttonDaily;
    Ref<TextLocalization> buttonStartText;

    void SetLevel(int level);
    void SetButtonDailyEnable(bool flag);
    void RefreshLocalization() { buttonDaily->RefreshImage(); }
};

}  // namespace Quillmoor
