/*
 * Spreads queued touch events over frames so that no phase is lost, and swaps in the keys, text
 * and wheel gathered since the last frame.
 */
#include "engine/input/Input.h"

#include <utility>

namespace Quillmoor {

std::optional<Touch> Input::FirstTouch() {
    return Current().hidden ? std::nullopt : Current().touch;
}

bool Input::WasPressed(std::string_view key) {
    return std::ranges::find(PressedKeys(), key) != PressedKeys().end();
}

void Input::BeginFrame() {
    frame = std::exchange(pending, {});
    if (touch && touch->IsOver()) {
        touch.reset();
        hidden = false;
    }
    if (touch) touch->phase = TouchPhase::Stationary;

    for (; !queue.empty(); queue.pop_front()) {
        const Touch next = queue.front();
        // A queued press, two moves and a release take three frames: the press, both moves merged,
        // then the release.
        const bool frameIsFree = !touch || touch->phase == TouchPhase::Stationary ||
                                 (touch->phase == TouchPhase::Moved && next.phase == TouchPhase::Moved);
        if (!frameIsFree) break;
        pointer = next.position;
        // Takes a press only when no finger is down, and other phases only when one is. A second
        // finger's press or a hovering mouse just moves the pointer.
        if (touch.has_value() != (next.phase == TouchPhase::Began)) touch = next;
    }
}

}  // namespace Quillmoor
