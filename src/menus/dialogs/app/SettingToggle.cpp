/*
 * Runs one settings row, whose setters return the row for chaining. The switch is drawn from a
 * single position between 0 and 1, set at once for the first state and slid for later ones.
 */
#include "menus/dialogs/app/SettingToggle.h"

#include "engine/motion/Tween.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {

SettingToggle& SettingToggle::SetImage(SpritePtr sprite) {
    image->sprite = std::move(sprite);
    return *this;
}

SettingToggle& SettingToggle::SetTextKey(std::string_view key) {
    TextNormal().SetTextKey(key);
    return *this;
}

SettingToggle& SettingToggle::SetText(std::string_view text) {
    TextNormal().SetText(text);
    return *this;
}

SettingToggle& SettingToggle::SetToggle(bool isOn, std::function<void(bool)> handler) {
    constexpr float slideTime = 0.15f;
    // Set silently and before the handlers are added, so showing a stored value does not write it
    // back.
    toggle->SetOnWithoutNotify(isOn);
    // Needs poseSwitch to be set already, as calling an empty std::function throws.
    poseSwitch(position = isOn ? 1 : 0);
    toggle->onValueChanged.Subscribe(*this, std::move(handler));
    toggle->onValueChanged.Subscribe(*this, [this](bool on) {
        KillTweens(*this);
        // Starts from the present position, so a tap in mid-slide, say at 0.4, turns the knob back
        // from there without a jump.
        Animate(*this, slideTime,
                [this, on, from = position](float t) { poseSwitch(position = Lerp(from, on ? 1.0f : 0.0f, t)); });
    });
    return *this;
}

PopBoxTextNormal& SettingToggle::TextNormal() {
    // Made on first use and then kept, so setting the text again changes the same label.
    if (!textNormal)
        textNormal = preTextNormal.Instantiate<PopBoxTextNormal>(*rectText).SetAlignment(Anchor::MiddleLeft);
    return *textNormal;
}

}  // namespace Quillmoor
