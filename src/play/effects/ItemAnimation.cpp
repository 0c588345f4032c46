/*
 * Plays a flash of light with two particle bursts and then returns itself to the pool.
 * `InitGameObject` restores what the last run changed, the caller sets position and scale, and
 * `Play` does the rest.
 */
#include "play/effects/ItemAnimation.h"

#include "engine/motion/Tween.h"
#include "play/effects/PlayTime.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {
namespace {

constexpr float lightScale = 2;
constexpr float lingerTime = 0.5f;

}  // namespace

ItemAnimation& ItemAnimation::SetPosition(Vec2 position) {
    node().SetWorldPosition(position);
    return *this;
}

ItemAnimation& ItemAnimation::SetScale(float scale) {
    node().SetScale(scale);
    return *this;
}

void ItemAnimation::Play() {
    particle1->Play();
    particle2->Play();
    imageLight->color = Color::White();
    FadeTo(*imageLight, 0, lightDuration);
    ScaleTo(imageLight->node(), 0.01f, lightDuration);
    // Waits for the longest part. With a light of 0.5 and bursts of 0.65 seconds it is recycled
    // after 0.65 + 0.5 = 1.15.
    const float time = std::max({lightDuration, PlayTime(*particle1), PlayTime(*particle2)});
    ExtensionMethods::StartWaitAndDo(*this, time + lingerTime,
                                     [this] { GameObjectPoolManager::Instance().RecycleObject(this); });
}

void ItemAnimation::Stop() {
    ExtensionMethods::StopAndClear(*particle1);
    ExtensionMethods::StopAndClear(*particle2);
    imageLight->color = Color::Clear();
}

void ItemAnimation::InitGameObject() {
    RecycleableBase::InitGameObject();
    Stop();
    // `Play` shrinks the light to 0.01, so a reused one would otherwise stay a dot.
    imageLight->node().SetScale(lightScale);
}

void ItemAnimation::RecycleGameObject() {
    Stop();
    SetPosition(parkingPlace);
    RecycleableBase::RecycleGameObject();
}

}  // namespace Quillmoor
