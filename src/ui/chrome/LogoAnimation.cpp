/*
 * Moves the logo between a given place and its own, and runs the endless wave of letter jumps.
 * `Init` has to come before `PlayAnimation`, which glides to the values saved there.
 */
#include "ui/chrome/LogoAnimation.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {
namespace {

constexpr float glideTime = 0.5f;
constexpr float firstJumpDelay = 1;
constexpr float letterInterval = 0.1f;

}  // namespace

void LogoAnimation::Init(Vec2 position, Vec2 scale) {
    presetPosition = std::exchange(node().anchoredPosition, position);
    presetScale = std::exchange(node().scale, scale);
}

void LogoAnimation::PlayAnimation() {
    ScaleTo(node(), presetScale, glideTime);
    MoveTo(node(), presetPosition, glideTime);
}

void LogoAnimation::PlayJump() {
    // Ends an earlier wave, so that two never drive the same letters.
    jumping.Stop();
    jumping = Run(LetterJump());
}

Routine LogoAnimation::LetterJump() {
    for (const auto& letter : letterAnimators) letter->Play("Idle");
    co_await Seconds(firstJumpDelay);
    while (true) {
        for (const auto& letter : letterAnimators) {
            letter->Play("Jump");
            co_await Seconds(letterInterval);
        }
        // The last letter started one interval ago, so the rest of its jump is added to the pause:
        // 5 + 0.45 - 0.1 = 5.35 s.
        co_await Seconds(waitTime + letterAnimators.back()->clips.at("Jump").length - letterInterval);
    }
}

}  // namespace Quillmoor
