/*
 * Simulates particles and draws them as tinted, turning quads. Play arms the emitter, and Update
 * first ages and moves the existing particles, then emits new ones, so a new particle is first
 * drawn at age 0. Positions start inside the node's local rectangle. Draw changes nothing and
 * derives size, opacity and flip from a particle's age.
 */
#include "engine/motion/ParticleSystem.h"

#include "base/Sources.h"
#include "engine/render/Painter.h"

namespace Quillmoor {

void ParticleSystem::Play() {
    emitting = true;
    burstPending = true;
    // Time runs from minus the delay up to 0, and Emit produces nothing while it is negative.
    time = -settings.startDelay;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    const float step = GameTime::Delta();
    for (Particle& particle : particles) {
        particle.age += step;
        particle.position += particle.velocity * step;
        particle.velocity += (settings.gravity - particle.velocity * settings.drag) * step;
        particle.angle += particle.spin * step;
    }
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= settings.startLifetime; });
    if (emitting) Emit(step);
}

void ParticleSystem::Emit(float step) {
    time += step;
    if (time < 0) return;
    // Keeps the fraction of a particle for later frames: at a rate of 30 and a step of 1/60 s, 0.5
    // is owed per frame, which makes one particle every second frame. The burst is added once per
    // cycle.
    owed += settings.rate * step + (std::exchange(burstPending, false) ? settings.burst : 0);
    for (; owed >= 1; --owed) particles.push_back(NewParticle());
    if (time < settings.duration) return;
    // A looping system begins its next cycle at 0 with a new burst, without repeating the start
    // delay.
    time = 0;
    emitting = burstPending = settings.loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Random& random = Sources::random();
    const auto draw = [&](Range range) { return random.Range(range.min, range.max); };
    const Vec2 position = node().LocalRect().PointAt({random.Value(), random.Value()});
    const Vec2 heading = Heading(draw(settings.direction));
    // With a fixed spin the particles start upright at angle 0; a random starting angle is drawn
    // only when the spin varies.
    return {.position = position,
            .velocity = heading * draw(settings.speed),
            .size = draw(settings.size),
            .angle = settings.spin.min == settings.spin.max ? 0 : draw({0, 360}),
            .spin = draw(settings.spin),
            .flutter = draw(settings.flutter),
            .color = random.Pick(settings.colors)};
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
    if (!settings.sprite || particles.empty()) return;
    // One brush serves the whole batch, scaled for the largest starting size.
    const Brush brush = painter.BrushFor(*settings.sprite, settings.size.max / settings.sprite->Size().x);
    for (const Particle& particle : particles) {
        const float life = particle.age / settings.startLifetime;
        const float size = particle.size * settings.sizeOverLife.At(life);
        // Squeezes the height to suggest a quad turning over. With a flutter of 1 it is edge-on
        // after 0.5 s, where the cosine is 0, and upside down after 1 s, where it is -1.
        const float flip = std::cos(Radians(particle.flutter * particle.age * 180));
        const Vec2 heading = Heading(particle.angle);
        const Vec2 across = heading * (size / 2);
        // The heading turned by a quarter, so it stays at right angles to the width. A size of 10
        // with an aspect of 2 gives a quad 10 wide and 20 high before the flip.
        const Vec2 up = Vec2{-heading.y, heading.x} * (size / 2 * settings.aspect * flip);
        const Color tint = color * particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.At(life));
        const Vec2 at = particle.position;
        const Corner corners[] = {{at - across - up, {0, 0}, tint},
                                  {at + across - up, {1, 0}, tint},
                                  {at + across + up, {1, 1}, tint},
                                  {at - across + up, {0, 1}, tint}};
        painter.Polygon(brush, corners);
    }
}

}  // namespace Quillmoor
