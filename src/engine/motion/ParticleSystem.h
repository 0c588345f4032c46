#pragma once

#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {

/// Emits small sprites from anywhere in its node's rectangle and flies them in the node's space.
class ParticleSystem : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Settings {
        SpritePtr sprite;
        /// How long it emits.
        float duration = 1;
        bool loop = false;
        bool playOnAwake = false;
        float startDelay = 0;
        float startLifetime = 1;
        /// Particles at the start of each round, and per second after that.
        int burst = 0;
        float rate = 0;
        /// Degrees, counter-clockwise from the right.
        Range direction{0, 360};
        Range speed{100, 200};
        Range size{20, 40};
        /// Height over width.
        float aspect = 1;
        /// Degrees per second.
        Range spin;
        /// Flips per second, as of falling paper.
        Range flutter;
        Vec2 gravity;
        /// The share of its speed that a particle loses per second.
        float drag = 0;
        std::vector<Color> colors{Color::White()};
        Curve sizeOverLife{{{0, 1}}};
        Curve alphaOverLife{{{0.7f, 1}, {1, 0}}};
    };

    Settings settings;

    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void Draw(Painter& painter, const Rect& rect) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float flutter;
        Color color;
        float age = 0;
    };

    void Update() override;
    void Emit(float step);
    Particle NewParticle() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstPending = false;
    float time = 0;
    float owed = 0;
};

}  // namespace Quillmoor
