/*
 * Places the praise, starts its particles and runs a routine that shows it, fades it and destroys
 * it after 0.25 + 1 + 1 = 2.25 seconds.
 */
#include "play/complete/ImageUnbelievable.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/panel/Script.h"
#include "ui/Pop.h"

namespace Quillmoor {

void ImageUnbelievable::PlayAnimation(Vec2 position) {
    text->format.alignByGeometry = !IsThai();
    node().SetWorldPosition(position);
    node().SetScale(collapsedScale);
    canvasGroup->alpha = 0;
    // One above the enclosing canvas; the node must therefore already have a `Canvas` among its
    // parents.
    particleRenderer->sortingOrder = node().GetInParents<Canvas>()->sortingOrder + 1;
    particle->Play();
    Run(PopAndFade());
}

Routine ImageUnbelievable::PopAndFade() {
    constexpr float fadeTime = 0.25f;
    constexpr float holdTime = 1;
    constexpr float lingerTime = 1;
    ScaleTo(node(), 1, fadeTime);
    co_await FadeTo(*canvasGroup, 1, fadeTime);
    co_await Seconds(holdTime);
    // Not awaited: the fade fills the first 0.25 of the linger time, and the other 0.75 lets
    // flying particles finish.
    FadeTo(*canvasGroup, 0, fadeTime);
    co_await Seconds(lingerTime);
    node().Destroy();
}

}  // namespace Quillmoor
