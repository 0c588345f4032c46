/*
 * Runs the hand as an endless routine that either glides from start to end or taps on the spot.
 * Positions and speed have to be set before Play, because Swipe works out its travel time once,
 * ahead of its loop. PlayAnimation stops the running routine first, so that two never drive the
 * same node.
 */
#include "play/tutorial/GuideHand.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float swipeRest = 0.5f;

constexpr float pressedScale = 0.8f;
constexpr float pressTime = 0.25f;
/// The four phases of a press, each counted from its start.
constexpr float hiddenPhase = 0.25f;
constexpr float appearPhase = 0.75f;
constexpr float tapPhase = 1.5f;
constexpr float vanishPhase = 1;

}  // namespace

GuideHand& GuideHand::SetStartAndEnd(Vec2 start, Vec2 end) {
    startPosition = start;
    endPosition = end;
    return *this;
}

GuideHand& GuideHand::SetSpeed(float speed) {
    moveSpeed = speed;
    return *this;
}

GuideHand& GuideHand::SetPosition(Vec2 position) {
    node().SetWorldPosition(position);
    return *this;
}

void GuideHand::PlayAnimation(Routine routine) {
    animation.Stop();
    animation = Run(std::move(routine));
}

Routine GuideHand::Swipe() {
    // At a speed of 170, a path of 340 takes 2 seconds. The speed must not be zero.
    const float moveTime = Distance(startPosition, endPosition) / moveSpeed;
    group->alpha = 0;
    SetPosition(startPosition);
    while (true) {
        co_await FadeTo(*group, 1, fadeTime).SetEase(Ease::InOutQuad);
        co_await WorldMoveTo(node(), endPosition, moveTime).SetEase(Ease::InOutQuad);
        co_await FadeTo(*group, 0, fadeTime).SetEase(Ease::InOutQuad);
        SetPosition(startPosition);
        co_await Seconds(swipeRest);
    }
}

Routine GuideHand::Press() {
    while (true) {
        group->alpha = 0;
        co_await Seconds(hiddenPhase);
        // The tweens here are not awaited, so each phase includes its own tween and a full round
        // lasts 0.25 + 0.75 + 1.5 + 1 = 3.5 seconds.
        FadeTo(*group, 1, fadeTime);
        co_await Seconds(appearPhase);
        // Four loops of 0.25 seconds, down and up twice, make two taps in one second and end at
        // full scale within the phase.
        ScaleTo(node(), pressedScale, pressTime).SetLoops(4, Loop::Yoyo);
        co_await Seconds(tapPhase);
        FadeTo(*group, 0, fadeTime);
        co_await Seconds(vanishPhase);
    }
}

}  // namespace Quillmoor
