/*
 * Starts or stops a set of particle systems together; stopping also clears the particles already
 * in the air.
 */
#include "play/complete/ControlParticle.h"

#include "engine/motion/ParticleSystem.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {

void ControlParticle::Play() {
    for (const auto& particles : particleSystems) particles->Play();
}

void ControlParticle::Stop() {
    for (const auto& particles : particleSystems) ExtensionMethods::StopAndClear(*particles);
}

}  // namespace Quillmoor
