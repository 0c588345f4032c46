#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ParticleSystem;

/// The confetti of a won level.
class ControlParticle : public Component {
public:
    static inline Ref<ControlParticle> Instance;
    static const Prefab prefab;

    std::array<Ref<ParticleSystem>, 5> particleSystems;

    void Play();
    /// Also takes away what is still in the air.
    void Stop();

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
