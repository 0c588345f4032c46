/*
 * Plays a sparkle under a parent chosen by the caller and returns it to the pool when the last
 * particle has died. The setters return the object, so calls can be chained before `Play`.
 */
#include "play/effects/LetterParticle.h"

#include "play/effects/PlayTime.h"
#include "ui/effects/EffectLayers.h"

namespace Quillmoor {

LetterParticle& LetterParticle::SetParent(Node& parent) {
    node().SetParent(parent, false);
    return *this;
}

LetterParticle& LetterParticle::SetPosition(Vec2 position) {
    node().SetWorldPosition(position);
    return *this;
}

LetterParticle& LetterParticle::SetScale(float scale) {
    node().SetScale(scale);
    return *this;
}

void LetterParticle::Play() {
    particle->Play();
    // Not a routine, which would end if its panel were switched off meanwhile.
    Invoke("Recycle", PlayTime(*particle), [this] { GameObjectPoolManager::Instance().RecycleObject(this); });
}

void LetterParticle::InitGameObject() {
    RecycleableBase::InitGameObject();
    Stop();
}

void LetterParticle::RecycleGameObject() {
    Stop();
    // Leaves the panel before it is pooled; otherwise a panel destroyed later would take the
    // pooled object with it.
    SetParent(*EffectLayers::Instance->upper).SetPosition(parkingPlace);
    RecycleableBase::RecycleGameObject();
}

}  // namespace Quillmoor
