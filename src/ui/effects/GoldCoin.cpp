/*
 * Flies one coin along a curve and credits its value at the end. Play takes over the value, then
 * starts the fades and the Move routine, which steps the position each frame, lands the value,
 * swells and fades the glow, and hands the coin back to the pool. InitGameObject has to run before
 * each reuse, because a flight leaves both images faded out and the glow enlarged.
 */
#include "ui/effects/GoldCoin.h"

#include "engine/motion/Tween.h"
#include "services/ControlSound.h"
#include "ui/effects/EffectLayers.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.1f;
constexpr float glowTime = 0.5f;

}  // namespace

void GoldCoin::InitGameObject() {
    node().SetParent(*EffectLayers::Instance->upper);
    node().SetWorldPosition({});
    node().SetScale(1);
    imageCoin->color = imageLight->color = Color::White();
    imageLight->node().SetScale(1);
}

void GoldCoin::RecycleGameObject() {
    canvasGroup->alpha = 0;
    node().SetParent(*EffectLayers::Instance->upper);
    node().SetWorldPosition(parkingPlace);
}

void GoldCoin::Play(const Path& points, float duration, int goldValue) {
    Play(points, duration, GoldOnTheWay::Send(goldValue));
}

void GoldCoin::Play(const Path& points, float duration, GoldOnTheWay goldValue) {
    owed = std::move(goldValue);
    canvasGroup->alpha = 0;
    FadeTo(*canvasGroup, 1, fadeTime);
    // With a duration of 0.8 the coin starts to fade at 0.7 and is gone on arrival.
    FadeTo(*imageCoin, 0, fadeTime).SetDelay(std::max(duration - fadeTime, 0.0f));
    Run(Move(points, duration));
}

Routine GoldCoin::Move(Path points, float duration) {
    // A duration of 0 skips the loop, and with it the division, and the coin lands at once.
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += GameTime::Delta();
        node().SetWorldPosition(QuadraticBezier(points[0], points[1], points[2], Clamp01(elapsed / duration)));
    }
    node().SetWorldPosition(points[2]);
    owed.Land();
    ControlSound::Instance->PlayRewardGold();

    ScaleTo(imageLight->node(), 1.5f, glowTime);
    co_await FadeTo(*imageLight, 0, glowTime);
    GameObjectPoolManager::Instance().RecycleObject(this);
}

}  // namespace Quillmoor
