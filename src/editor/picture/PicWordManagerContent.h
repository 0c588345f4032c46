#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/controls/Slider.h"

namespace Quillmoor::LevelEditor {

/// One word's row in the list: the home of its pin, and the toggle that makes the word special.
class PicWordManagerContent : public Component {
public:
    Ref<Toggle> toggleSpecial;
    /// What stays behind when the pin is taken: as high as its label stood, with the word at the top.
    Ref<Node> outline;
    Ref<Text> textWord;
    /// The row's colour controls. Labels have no colour of their own, so the template keeps these hidden.
    Ref<Slider> sliderR;
    Ref<Slider> sliderG;
    Ref<Slider> sliderB;
    Ref<Text> textRGB;
    Event<bool> OnUpdateWordType;

    bool IsSpecial() const { return toggleSpecial->IsOn(); }
    /// Also calls the action at once.
    void AddWordTypeAction(const Tracked& owner, const std::function<void(bool)>& action);
    void SetSpecial(bool isSpecial);

private:
    void Start() override;
    void OnToggleSpecialValueChanged(bool isOn);
};

}  // namespace Quillmoor::LevelEditor
