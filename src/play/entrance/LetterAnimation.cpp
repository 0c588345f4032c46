/*
 * Moves one tile from a starting pose to its place. `Play` gets the pose and a routine from
 * `Choreography`, applies the pose and runs the routine after the delay; `Skip` replaces it with a
 * short glide home. Both go through `PlayAnimation`, which reports the landing. Fades, scalings
 * and turns run beside the routine as tweens, recorded so that `Stop` can end them too.
 */
#include "play/entrance/LetterAnimation.h"

#include "engine/scene/GameTime.h"
#include "util/ExtensionMethods.h"
#include "util/MathUtility.h"

namespace Quillmoor {
namespace {

constexpr float skipTime = 0.25f;

}  // namespace

void LetterAnimation::Play() {
    Stop();
    auto [initInfo, routine] = Choreography();
    // Kept for `DoSkip`, which has to undo a `GrowFrom`.
    pivot = node().pivot;
    SetPostion(initInfo.position);
    node().SetScale(initInfo.scale);
    canvasGroup->alpha = initInfo.alpha;
    running = Run(PlayAnimation(std::move(routine)));
}

void LetterAnimation::Skip() {
    Stop();
    running = Run(PlayAnimation(DoSkip(targetPosition)));
}

void LetterAnimation::Stop() {
    running.Stop();
    // Ending the routine does not end the tweens it started.
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

float LetterAnimation::CalculateShowDelay(int index, float initIncre, float minIncre, float incre) {
    float delay = 0;
    // With the defaults, index 3 gives 0.1 + 0.0975 + 0.095 = 0.2925, and index 0 gives 0. Later
    // tiles follow ever closer, until the step settles near 0.01.
    for (float step = initIncre; index > 0; --index) {
        delay += step;
        if (step > minIncre) step -= incre;
    }
    return delay;
}

Vec2 LetterAnimation::CalculateInitSpeed(Vec2 position, Vec2 target, Vec2 acce, float duration) {
    const auto along = [&](int axis) {
        // An axis without a solution gets no speed.
        return MathUtility::AcceMoveInitSpeed(position, target, acce, duration, axis).value_or(0);
    };
    return {along(0), along(1)};
}

float LetterAnimation::CalculateAcceMoveDuration(Vec2 position, Vec2 target, Vec2 initSpeed, Vec2 acce) {
    float duration = 0;
    for (int axis : {0, 1}) {
        const auto roots = MathUtility::AcceMoveDuration(position, target, initSpeed, acce, axis);
        if (!roots) continue;
        // The later of the two times counts. The y axis is asked only if x has no solution or a
        // negative one; if both have none, the result stays 0.
        duration = std::max(roots->x, roots->y);
        if (duration >= 0) break;
    }
    return duration;
}

Vec2 LetterAnimation::GetPosition() const {
    if (positionMode == PositionMode::Position) return node().WorldPosition();
    return positionMode == PositionMode::LocalPosition ? node().LocalPosition() : node().anchoredPosition;
}

void LetterAnimation::SetPostion(Vec2 position) {
    switch (positionMode) {
        case PositionMode::Position: node().SetWorldPosition(position); break;
        case PositionMode::LocalPosition: node().SetLocalPosition(position); break;
        case PositionMode::AnchoredPosition3D: node().anchoredPosition = position; break;
    }
}

void LetterAnimation::GrowFrom(Vec2 newPivot) {
    ExtensionMethods::SetPivotSmart(node(), newPivot);
}

Routine LetterAnimation::PlayAnimation(Routine anim) {
    co_await Seconds(delayTime);
    co_await anim;
    // Not reached after `Stop`, which is why a stopped entrance reports nothing.
    if (onComplete) onComplete();
}

Routine LetterAnimation::AccelerateMove(Vec2 speed, Vec2 acce, float duration) {
    // Runs for whole frames: with frames of 0.04 and a duration of 0.1 it moves for 0.12 seconds.
    for (float elapsed = 0; elapsed < duration; elapsed += GameTime::Delta()) {
        co_await NextFrame();
        SetPostion(GetPosition() + speed * GameTime::Delta());
        speed += acce * GameTime::Delta();
    }
}

Routine LetterAnimation::Fly(Vec2 target, Vec2 speed, Vec2 acce, float duration) {
    co_await AccelerateMove(speed, acce, duration);
    // Removes the error of the frame steps. At gravity 5000, a flight of 0.5 seconds in 30 frames
    // ends about 21 units too high.
    SetPostion(target);
}

Routine LetterAnimation::Throw(Vec2 target, float duration) {
    // Reads the position at the moment of the call, so the tile must already stand where the throw
    // begins.
    return Fly(target, CalculateInitSpeed(GetPosition(), target, gravityAcceSpeed, duration), gravityAcceSpeed,
               duration);
}

Routine LetterAnimation::CurveMove(Vec2 target, float angularity, float duration) {
    const Vec2 start = GetPosition();
    const Vec2 control = MathUtility::GetBezierPoint(start, target, angularity);
    for (float elapsed = 0; elapsed < duration; elapsed += GameTime::Delta()) {
        SetPostion(MathUtility::BezierCurve2(start, control, target, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before the parameter reaches 1, so the last bit is set here. A duration of 0
    // skips the loop and its division.
    SetPostion(target);
}

void LetterAnimation::PopShow(Vec2 rate, float duration) {
    Record(FadeTo(*canvasGroup, 1, duration / 2));
    // At the default 0.3 the tile reaches `rate` and full opacity after 0.15 seconds, and then
    // settles to scale 1.
    const Tween grow = Record(ScaleTo(node(), rate, duration / 2));
    Record(grow.Then(ScaleTo(node(), 1, duration / 2)));
}

void LetterAnimation::RotateShow(float degrees, float duration) {
    // Ends at the angle `degrees`, whatever the start: from 30 to 360 it turns by 330.
    Record(RotateBy(node(), degrees - node().rotation, duration));
}

Routine LetterAnimation::DoSkip(Vec2 target) {
    // Comes before `GetPosition` below, because a change of pivot also shifts the node's position.
    GrowFrom(pivot);
    Record(FadeTo(*canvasGroup, 1, skipTime));
    Record(ScaleTo(node(), 1, skipTime));
    Record(RotateTo(node(), 0, skipTime));
    Record(
        Animate(*this, skipTime, [this, from = GetPosition(), target](float t) { SetPostion(Lerp(from, target, t)); }));
    // Waits for the tweens, so that the landing is reported only when the tile is home.
    co_await Seconds(skipTime);
}

}  // namespace Quillmoor
