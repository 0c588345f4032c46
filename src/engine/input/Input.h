#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/Ambient.h"

namespace Quillmoor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase;
    /// Screen pixels from the bottom left corner.
    Vec2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The first finger, the keys and the wheel, as they stand in this frame. A window or a script feeds it.
class Input : public Ambient<Input> {
public:
    /// Keys go by SDL's names. This one stands for the phone's back key.
    static constexpr std::string_view backKey = "Escape";

    /// Whether further fingers may follow the first. Only the first is ever reported.
    bool multiTouchEnabled = true;

    /// Nothing while no finger is down, or while the device's own layer has it.
    static std::optional<Touch> FirstTouch();
    /// Whether the key went down in this frame.
    static bool WasPressed(std::string_view key);
    static const std::vector<std::string>& PressedKeys() { return Current().frame.keys; }
    static const std::string& TypedText() { return Current().frame.text; }
    /// Notches turned away from the user in this frame.
    static float Wheel() { return Current().frame.wheel; }
    /// Where the finger or the mouse was last seen.
    static Vec2 PointerPosition() { return Current().pointer; }

    void PressAt(Vec2 position) { queue.push_back({TouchPhase::Began, position}); }
    void MoveTo(Vec2 position) { queue.push_back({TouchPhase::Moved, position}); }
    void ReleaseAt(Vec2 position) { queue.push_back({TouchPhase::Ended, position}); }
    void CancelTouch() { queue.push_back({TouchPhase::Canceled, pointer}); }
    void PressKey(std::string_view key) { pending.keys.emplace_back(key); }
    void Type(std::string_view text) { pending.text += text; }
    void TurnWheel(float notches) { pending.wheel += notches; }

    /// Takes over what was fed since the last frame. A press, a move and a release each get a frame
    /// of their own, so that even the quickest flick is seen whole.
    void BeginFrame();
    /// The touch, also when it is hidden from the game.
    const std::optional<Touch>& AnyTouch() const { return touch; }
    /// Until the finger lifts.
    void HideTouchFromGame() { hidden = true; }

private:
    struct Keyboard {
        std::vector<std::string> keys;
        std::string text;
        float wheel = 0;
    };

    std::deque<Touch> queue;
    std::optional<Touch> touch;
    bool hidden = false;
    Vec2 pointer;
    Keyboard pending;
    Keyboard frame;
};

}  // namespace Quillmoor
