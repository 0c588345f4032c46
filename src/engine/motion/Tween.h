#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "engine/Ambient.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace Quillmoor {

class Image;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// A running animation of one value, eased in-out-sine unless told otherwise. It starts from whatever the value is
/// at its first step, and dies with its target. This is only a handle: dropping it changes nothing.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `forever`.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Called at the end, if `owner` still lives. A killed tween never completes.
    Tween OnComplete(const Tracked& owner, std::function<void()> action) const;
    /// Called at the end of every loop.
    Tween OnLoop(const Tracked& owner, std::function<void()> action) const;
    /// A sequence: `next` starts when this one completes, and is killed when this one is. Answers `next`.
    Tween Then(Tween next) const;

    bool IsActive() const;
    /// Leaves the value where it is.
    void Kill() const;

    /// A routine goes on when the tween has completed or been killed.
    Wait operator co_await() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Steps every tween once a frame.
class Tweens : public Ambient<Tweens> {
public:
    Tween Add(const Tracked& target, float duration, std::function<void(float)> apply);
    void Kill(const Tracked& target);
    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> running;
};

/// Calls `apply` with the eased progress, from 0 to 1, every frame.
inline Tween Animate(const Tracked& target, float duration, std::function<void(float)> apply) {
    return Tweens::Current().Add(target, duration, std::move(apply));
}

/// Moves a field of `target`.
template <class Value>
Tween ValueTo(const Tracked& target, Value& field, std::type_identity_t<Value> to, float duration) {
    return Animate(target, duration, [&field, to, from = Value{}, begun = false](float t) mutable {
        if (!std::exchange(begun, true)) from = field;
        field = t == 1 ? to : Lerp(from, to, t);
    });
}

/// The tweens whose target is exactly this object: a node's moves, scales and turns; a group's or graphic's fades.
inline void KillTweens(const Tracked& target) {
    Tweens::Current().Kill(target);
}

Tween FadeTo(CanvasGroup& group, float alpha, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween FillTo(Image& image, float amount, float duration);

/// The anchored position.
Tween MoveTo(Node& node, Vec2 position, float duration);
Tween MoveXTo(Node& node, float x, float duration);
Tween MoveYTo(Node& node, float y, float duration);
Tween WorldMoveTo(Node& node, Vec2 position, float duration);
/// Along a quadratic Bezier path of world positions.
Tween WorldMoveAlong(Node& node, Vec2 start, Vec2 control, Vec2 end, float duration);
Tween ScaleTo(Node& node, Vec2 scale, float duration);
Tween ScaleTo(Node& node, float scale, float duration);
/// The shortest way round.
Tween RotateTo(Node& node, float degrees, float duration);
/// All the way, also beyond a full turn.
Tween RotateBy(Node& node, float degrees, float duration);

}  // namespace Quillmoor
