/*
 * Builds the two pooled particle effects, the burst of an item and the sparkle of a letter, and
 * registers them as prefabs. Both take their particle systems from one helper and then set speed,
 * size and, for the sparkles, spin themselves.
 */
#include "play/effects/ItemAnimation.h"
#include "play/effects/LetterParticle.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

ParticleSystem& Burst(Node& parent, std::string_view name, std::string_view sprite, int count, float area) {
    auto& particles = Box(parent, name).Size(area).Add<ParticleSystem>();
    // Emission lasts 0.05 seconds and a particle 0.6, so `PlayTime` comes to 0.65 as long as no
    // start delay is set. The effects go back to their pool by that time.
    particles.settings = {.sprite = ArtSprite(sprite), .duration = 0.05f, .startLifetime = 0.6f, .burst = count};
    particles.settings.drag = 3.5f;
    particles.settings.colors = {style::white, style::gold};
    particles.settings.sizeOverLife = {{{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}};
    return particles;
}

void BuildItemAnimation(Node& root) {
    auto& effect = root.Add<ItemAnimation>();
    // Invisible until `Play` turns it white and fades it out.
    effect.imageLight = Art(root, "ImageLight", "glow").Size(190).Alpha(0);
    effect.particle1 = Burst(root, "Sparkles", "sparkle", 10, 50);
    effect.particle1->settings.speed = {320, 560};
    effect.particle1->settings.size = {44, 76};
    effect.particle1->settings.spin = {-180, 180};
    // More particles than the sparkles, but smaller and slower, and without spin.
    effect.particle2 = Burst(root, "Dots", "circle", 14, 70);
    effect.particle2->settings.speed = {160, 440};
    effect.particle2->settings.size = {9, 18};
}

void BuildLetterParticle(Node& root) {
    auto& effect = root.Add<LetterParticle>();
    effect.particle = Burst(root, "Sparkles", "sparkle", 6, 24);
    effect.particle->settings.speed = {130, 280};
    effect.particle->settings.size = {26, 46};
    effect.particle->settings.spin = {-180, 180};
}

}  // namespace

const Prefab ItemAnimation::prefab = Prefab::Register("Prefabs/Particle/Pre_ItemAnimation", BuildItemAnimation);
const Prefab LetterParticle::prefab = Prefab::Register("Prefabs/Particle/Pre_LetterParticle", BuildLetterParticle);

}  // namespace Quillmoor
