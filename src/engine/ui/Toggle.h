/*
 * Holds an on/off state that a tap flips, and raises onValueChanged only when the state really
 * changes.
 */
#pragma once

#include "engine/ui/Button.h"

namespace Quillmoor {

/// A button that is either on or off.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOnWithoutNotify(bool isOn) { on = isOn; }
    void SetOn(bool isOn) {
        if (std::exchange(on, isOn) != isOn) onValueChanged.Raise(isOn);
    }

    void OnPointerClick(const PointerEvent& event) override {
        // Flips before the base class handles the click, so whatever that sets off sees the new
        // state.
        if (IsTappable()) SetOn(!on);
        Button::OnPointerClick(event);
    }

private:
    bool on = false;
};

}  // namespace Quillmoor
