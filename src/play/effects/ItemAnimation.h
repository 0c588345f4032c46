#pragma once

#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/effects/GameObjectPoolManager.h"

namespace Quillmoor {

/// The burst where an item acts. It plays once and goes back to its pool.
class ItemAnimation : public RecycleableBase {
public:
    static constexpr std::string_view recycleName = "ItemAnimation";
    static const Prefab prefab;

    Ref<Image> imageLight;
    Ref<ParticleSystem> particle1;
    Ref<ParticleSystem> particle2;
    float lightDuration = 0.5f;

    /// In the world.
    ItemAnimation& SetPosition(Vec2 position);
    ItemAnimation& SetScale(float scale);
    void Play();
    void Stop();

    std::string_view RecycleName() const override { return recycleName; }
    int LimitCount() const override { return 10; }
    void InitGameObject() override;
    void RecycleGameObject() override;
};

}  // namespace Quillmoor
