#pragma once

#include "engine/motion/ParticleSystem.h"
#include "ui/effects/GameObjectPoolManager.h"

namespace Quillmoor {

/// The sparkle on a letter of the word panel. It plays as a child of the panel, and so dies with it if the panel goes
/// first; otherwise it goes back to its pool.
class LetterParticle : public RecycleableBase {
public:
    static constexpr std::string_view recycleName = "LetterParticle";
    static const Prefab prefab;

    Ref<ParticleSystem> particle;

    LetterParticle& SetParent(Node& parent);
    /// In the world.
    LetterParticle& SetPosition(Vec2 position);
    LetterParticle& SetScale(float scale);
    void Play();
    void Stop() { particle->Stop(); }

    std::string_view RecycleName() const override { return recycleName; }
    int LimitCount() const override { return 10; }
    void InitGameObject() override;
    void RecycleGameObject() override;
};

}  // namespace Quillmoor
