/*
 * Puts a randomly chosen praise picture at a world position, then pops it up, holds it, fades it
 * and destroys its node.
 */
#include "play/complete/ImageGreat.h"

#include "base/Sources.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "services/ImageLocalization.h"
#include "ui/Pop.h"

namespace Quillmoor {

void ImageGreat::Show(Vec2 position) {
    constexpr int pictures = 6;
    node().SetWorldPosition(position);
    node().SetScale(collapsedScale);
    group->alpha = 0;
    imageText->SetSpriteName("jiangli" + std::to_string(1 + Random(Now().Millisecond()).Below(pictures)));
    particle->Play();
    Run(PopAndFade());
}

Routine ImageGreat::PopAndFade() {
    // Not awaited, so it grows while it fades in. At the default 0.2 the whole takes 0.2 + 0.8 +
    // 0.2 = 1.2 seconds.
    ScaleTo(node(), 1, duration);
    co_await FadeTo(*group, 1, duration);
    co_await Seconds(4 * duration);
    co_await FadeTo(*group, 0, duration);
    node().Destroy();
}

}  // namespace Quillmoor
