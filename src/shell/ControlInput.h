#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

class EventSystem;

/// Turns the first touch and the back key into events, behind one switch for all input and one for the back key.
/// The switches are plain flags: whoever turns one on first, wins.
class ControlInput : public Component {
public:
    static inline Ref<ControlInput> Instance;

    /// In every frame in which a finger is down.
    static Event<>& OnTouch() { return Instance->onTouch; }
    /// The back key, unless a finger is down.
    static Event<>& OnEscape() { return Instance->onEscape; }
    /// The finger has lifted.
    static Event<>& OnClick() { return Instance->onClick; }

    static bool IsTouching();
    static bool IsClick();
    static bool IsPressEscape();
    /// In screen pixels.
    static Vec2 TouchPosition();

    static bool InputEnable() { return Instance->inputEnable; }
    /// Also switches the buttons and the lists.
    static void SetInputEnable(bool enable);
    /// For so many seconds; for a negative time, until someone switches it on.
    static void DisableInput(float duration);
    static bool EscapeEnable() { return Instance->escapeEnable; }
    static void SetEscapeEnable(bool enable) { Instance->escapeEnable = enable; }
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enable);
    static EventSystem& CurrentEventSystem();

    void RefreshInstance() { Instance = this; }

protected:
    void Awake() override { RefreshInstance(); }

private:
    void Update() override;

    Event<> onTouch;
    Event<> onEscape;
    Event<> onClick;
    bool inputEnable = true;
    bool escapeEnable = true;
};

}  // namespace Quillmoor
