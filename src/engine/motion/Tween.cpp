/*
 * Builds and steps animations that write eased values into nodes, graphics and images. Add puts a
 * TweenState into `running`, which keeps it alive, while a Tween handle only watches it and does
 * nothing once it is gone. In each step a state waits for its predecessor, uses up its delay,
 * applies its eased progress and fires its callbacks. An empty target marks an ended tween: Kill
 * merely clears it, and the erase at the end of Tweens::Step removes the state.
 */
#include "engine/motion/Tween.h"

#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

struct TweenState {
    struct Callback {
        Ref<const Tracked> owner;
        std::function<void()> action;

        void operator()() const {
            if (owner && action) action();
        }
    };

    /// Empty once the tween is killed or completed.
    Ref<const Tracked> target;
    // Add fills target, duration and apply by position, so these three must stay first and in this
    // order.
    float duration = 0;
    std::function<void(float)> apply;

    Ease ease = Ease::InOutSine;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Callback onLoop;
    Callback onComplete;
    std::shared_ptr<TweenState> after;

    /// Within the present loop; negative during the delay.
    float elapsed = 0;
    int loopsDone = 0;
    bool completed = false;

    void Step(float seconds) {
        if (after) {
            if (after->target) return;
            // The predecessor's leftover time carries over, so that a sequence keeps its total length.
            if (!after->completed) target = nullptr;
            // A predecessor that ran 0.01 s past its end left that in elapsed, and this tween
            // starts with it instead of the whole frame.
            seconds = std::exchange(after, nullptr)->elapsed;
        }
        elapsed += seconds;
        if (!target || elapsed < 0) return;

        constexpr float rounding = 1e-4f;
        // The slack absorbs rounding in the summed frame times. A zero duration always ends here,
        // so it is never divided by.
        const bool loopEnds = elapsed + rounding >= duration;
        const float t = loopEnds ? 1 : elapsed / duration;
        // Odd loops of a yoyo mirror t before easing: at t = 0.25 the ease is taken at 0.75.
        const bool backwards = loopKind == Loop::Yoyo && loopsDone % 2 == 1;
        apply(Eased(ease, backwards ? 1 - t : t));
        if (loopEnds && target) EndLoop();
    }

    void EndLoop() {
        elapsed = std::max(0.0f, elapsed - duration);
        ++loopsDone;
        onLoop();
        // `forever` is -1, which the rising count does not meet; the target is checked again
        // because onLoop may have killed the tween.
        if (loopsDone != loops || !target) return;
        // Both fields change before the callback runs, so it already finds the tween inactive, and
        // a follower can tell completion from a kill.
        completed = true;
        target = nullptr;
        onComplete();
    }
};

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay is negative elapsed time, so whatever a frame overshoots zero by already counts as
    // playing time.
    if (const auto tween = state.lock()) tween->elapsed = -seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (const auto tween = state.lock()) {
        tween->loops = count;
        tween->loopKind = kind;
    }
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> action) const {
    if (const auto tween = state.lock()) tween->onComplete = {owner, std::move(action)};
    return *this;
}

Tween Tween::OnLoop(const Tracked& owner, std::function<void()> action) const {
    if (const auto tween = state.lock()) tween->onLoop = {owner, std::move(action)};
    return *this;
}

Tween Tween::Then(Tween next) const {
    // `next` shares ownership of its predecessor, because it may have to read the outcome after
    // Step has erased that state from `running`.
    if (const auto tween = next.state.lock()) tween->after = state.lock();
    return next;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->target;
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->target = nullptr;
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Tween Tweens::Add(const Tracked& target, float duration, std::function<void(float)> apply) {
    return Tween(running.emplace_back(std::make_shared<TweenState>(TweenState{target, duration, std::move(apply)})));
}

// Clears targets without erasing, so a callback may call it while Step is walking `running`.
void Tweens::Kill(const Tracked& target) {
    for (const auto& tween : running) {
        if (tween->target == &target) tween->target = nullptr;
    }
}

void Tweens::Step() {
    // A tween that a callback starts takes its first step in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step(GameTime::Delta());
    std::erase_if(running, [](const auto& tween) { return !tween->target; });
}

Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
    return ValueTo(group, group.alpha, alpha, duration);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
    return ValueTo(graphic, graphic.color.a, alpha, duration);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
    return ValueTo(graphic, graphic.color, color, duration);
}

Tween FillTo(Image& image, float amount, float duration) {
    return ValueTo(image, image.fillAmount, amount, duration);
}

Tween MoveTo(Node& node, Vec2 position, float duration) {
    return ValueTo(node, node.anchoredPosition, position, duration);
}

Tween MoveXTo(Node& node, float x, float duration) {
    return ValueTo(node, node.anchoredPosition.x, x, duration);
}

Tween MoveYTo(Node& node, float y, float duration) {
    return ValueTo(node, node.anchoredPosition.y, y, duration);
}

Tween WorldMoveTo(Node& node, Vec2 position, float duration) {
    return Animate(node, duration, [&node, position, from = std::optional<Vec2>()](float t) mutable {
        // `from` stays set across loops, so each restart begins at the same spot.
        if (!from) from = node.WorldPosition();
        node.SetWorldPosition(Lerp(*from, position, t));
    });
}

Tween WorldMoveAlong(Node& node, Vec2 start, Vec2 control, Vec2 end, float duration) {
    return Animate(node, duration,
                   [=, &node](float t) { node.SetWorldPosition(QuadraticBezier(start, control, end, t)); });
}

Tween ScaleTo(Node& node, Vec2 scale, float duration) {
    return ValueTo(node, node.scale, scale, duration);
}

Tween ScaleTo(Node& node, float scale, float duration) {
    return ScaleTo(node, {scale, scale}, duration);
}

Tween RotateTo(Node& node, float degrees, float duration) {
    return Animate(node, duration, [&node, degrees, turn = std::optional<float>()](float t) mutable {
        // From 350 to 10 degrees the difference of -340 becomes a turn of 20, so the rotation runs
        // from -10 to exactly 10.
        if (!turn) turn = std::remainder(degrees - node.rotation, 360.0f);
        node.rotation = degrees - *turn * (1 - t);
    });
}

Tween RotateBy(Node& node, float degrees, float duration) {
    return Animate(node, duration, [&node, degrees, from = std::optional<float>()](float t) mutable {
        if (!from) from = node.rotation;
        node.rotation = *from + degrees * t;
    });
}

}  // namespace Quillmoor
