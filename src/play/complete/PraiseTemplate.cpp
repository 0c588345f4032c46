/*
 * Builds the praise and celebration effects in code: the picture after a word, the ribbon for a
 * won level, the row of flying tiles and the confetti. Each builder adds the component to the
 * root, creates the children and binds them to its fields, which the component's own methods then
 * use. Two helpers, for glitter and for confetti, hold the particle settings that the effects
 * share.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Trail.h"
#include "play/complete/CongratsQuads.h"
#include "play/complete/ControlParticle.h"
#include "play/complete/ImageGreat.h"
#include "play/complete/ImageUnbelievable.h"
#include "services/ImageLocalization.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float tileSize = 116;

ParticleSystem& Glitter(Node& parent, float width, int count) {
    auto& glitter = Box(parent, "Glitter").Size(width, 110).Add<ParticleSystem>();
    glitter.settings = {.sprite = ArtSprite("sparkle"), .duration = 0.5f, .startLifetime = 0.7f, .burst = count};
    // The same number serves as burst and as rate, so a larger count gives both a bigger start and
    // a denser trickle for the rest of the 0.5 seconds.
    glitter.settings.rate = static_cast<float>(count);
    glitter.settings.speed = {60, 220};
    glitter.settings.size = {30, 64};
    glitter.settings.colors = {style::white, style::gold};
    // Grows from nothing to full size at 35 % of its life and shrinks back to nothing, so a
    // sparkle neither pops in nor vanishes abruptly.
    glitter.settings.sizeOverLife = {{{0, 0}, {0.35f, 1}, {1, 0}}};
    return glitter;
}

void BuildImageGreat(Node& root) {
    auto& praise = root.Add<ImageGreat>();
    // `Show` uses the group, the picture and the particles without a check for null, so all three
    // must be bound here.
    praise.group = root.Add<CanvasGroup>();
    praise.imageText = Picture(root, "ImageText").Size(600, 200).Add<ImageLocalization>();
    praise.particle = Glitter(root, 460, 8);
}

void BuildImageUnbelievable(Node& root) {
    auto& praise = root.Add<ImageUnbelievable>();
    praise.canvasGroup = root.Add<CanvasGroup>();
    Art(root, "ImageGlow", "glow").Size(1100, 420).Alpha(0.6f);
    const auto ribbon = Art(root, "ImageRibbon", "ribbon").Size(920, 190).At(0, -18).Tint(style::orange);
    // The 190 repeats the ribbon's height from the line above; the two have to change together.
    ribbon->sliceScale = 190.0f / 112;
    praise.text = Label(root, "TextUnbelievable", style::bigCaption).FontSize(92).Size(660, 130).Key("Unbelievable");
    praise.particle = Glitter(root, 860, 18);
    // The glitter gets a canvas of its own, because `PlayAnimation` raises its sorting order above
    // that of the enclosing canvas.
    praise.particleRenderer = praise.particle->node().Add<Canvas>();
}

void BuildCongratsTile(Node& root) {
    Box(root, "Trail").Add<Trail>().width = tileSize * 0.6f;
    const auto face = Themed(root, "ImageTile", "tile_selected").Size(tileSize - 4);
    Label(face, "TextLetter", style::caption).FontSize(80).NoShrink().Size(tileSize).At(0, 4);

    // Two hops, 38 units and then 10, with a touchdown at 0.6. It ends at 0, so the tile rests
    // where it began.
    const Curve bounce{{{0, 0}, {0.3f, 38}, {0.6f, 0}, {0.8f, 10}, {1, 0}}};
    auto& animator = root.Add<Animator>();
    animator.clips["Flight"] = {};
    // Moves the face and with it the letter, its child, but not the root or the trail. The node is
    // captured by reference and so must outlive the clip; the curve is a local and is therefore
    // copied.
    animator.clips["Jump"] = {0.45f,
                              [&node = face.node(), bounce](float t) { node.anchoredPosition.y = bounce.At(t); }};
    animator.defaultClip = "Flight";
    // The one transition leads from flight to jump; none leads back.
    animator.transitions = {{"Flight", "Jump", "Jump"}};
}

void BuildCongratsShadow(Node& root) {
    Art(root, "ImageShadow", "glow").Size(tileSize + 30, 50).At(0, -40).Tint(style::shade);
}

void BuildCongratsQuads(Node& root) {
    auto& row = Shape(root).From(Anchor::UpperCenter, 0, tileSize / 2 + 22).Add<CongratsQuads>();
    row.group = root.Add<CanvasGroup>();
    row.maxWidth = 960;
    row.quadWidth = tileSize;
    row.pre = {"CongratsQuad", BuildCongratsTile};
    row.preShadow = {"Shadow", BuildCongratsShadow};
    // With a tile of 116 the centre lies at -58 - 6 = -64, so the bar's upper edge at -53 reaches
    // a little under the tile.
    row.transImageShadow = Box(root, "ImageShadow").Size(tileSize, 22).At(0, -tileSize / 2 - 6);
    Pill(*row.transImageShadow, "ImageBar", style::glass).Fill({-16, 0, -16, 0});
}

// Directions are ranges of degrees, counted from the right and against the clock, so 90 is
// straight up. The defaults suit a cannon: emission lasts 0.1 seconds and all pieces come in one
// burst.
ParticleSystem& Confetti(Node& node, int burst, ParticleSystem::Range direction, ParticleSystem::Range speed) {
    auto& confetti = node.Add<ParticleSystem>();
    confetti.settings = {
        .sprite = Sprite::Solid(),
        .duration = 0.1f,
        .startLifetime = 3.6f,
        .burst = burst,
        .direction = direction,
        .speed = speed,
        .size = {13, 21},
        .aspect = 1.6f,
        .spin = {-260, 260},
        .flutter = {0.6f, 2},
        .gravity = {0, -620},
        .drag = 1.7f,
        .colors = {style::red, style::gold, style::green, style::white, style::orange, style::blue},
    };
    return confetti;
}

/// A pair of cannons on each side, and a shower from above.
void BuildControlParticle(Node& root) {
    MakeLayer(root, style::order::lowerEffects);
    const auto emitter = [&](int index) { return Box(root, "ParticleSystem" + std::to_string(index)); };
    auto& systems = root.Add<ControlParticle>().particleSystems;
    // The emitters sit 40 units outside the edge, so that pieces fly in from beyond the screen.
    // Each right cannon mirrors its left one by 180 minus the angle: {50, 82} becomes {98, 130}.
    // Change them in pairs.
    systems[0] = Confetti(emitter(0).From(Anchor::MiddleLeft, -40, -260), 34, {50, 82}, {1200, 2600});
    systems[1] = Confetti(emitter(1).From(Anchor::MiddleRight, 40, -260), 34, {98, 130}, {1200, 2600});
    systems[2] = Confetti(emitter(2).From(Anchor::MiddleLeft, -40, 260), 20, {25, 70}, {600, 1600});
    systems[3] = Confetti(emitter(3).From(Anchor::MiddleRight, 40, 260), 20, {110, 155}, {600, 1600});
    // The weaker upper pair fires 0.3 seconds after the lower one.
    systems[2]->settings.startDelay = systems[3]->settings.startDelay = 0.3f;
    // The shower has no burst and lives from its rate alone, so it needs the longer duration set
    // below. Its directions centre on 270, straight down.
    systems[4] = Confetti(emitter(4).From(Anchor::UpperCenter, 0, 40).FillWidth(20), 0, {230, 310}, {100, 400});
    systems[4]->settings.duration = 2.5f;
    systems[4]->settings.rate = 16;
}

}  // namespace

// The builders are local to this file, so the prefabs that use them have to be defined here too.
const Prefab ImageGreat::prefab{"ImageGreat", BuildImageGreat};
const Prefab ImageUnbelievable::prefab{"ImageUnbelievable", BuildImageUnbelievable};
const Prefab CongratsQuads::prefab{"CongratsQuads", BuildCongratsQuads};
const Prefab ControlParticle::prefab{"ControlParticle", BuildControlParticle};

}  // namespace Quillmoor
