#pragma once

#include "engine/motion/ParticleSystem.h"

namespace Quillmoor {

/// From `Play` until the last particle has died.
inline float PlayTime(const ParticleSystem& particles) {
    return particles.settings.startDelay + particles.settings.duration + particles.settings.startLifetime;
}

}  // namespace Quillmoor
