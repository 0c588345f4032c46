/*
 * Flies a letter to its target, using the target and flight time that must be set before Move.
 */
#include "play/bonus/TextBonus.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {

void TextBonus::Move() {
    constexpr float lifeTime = 0.4f;
    const Vec2 start = node().WorldPosition();
    WorldMoveAlong(node(), start, {target.x, start.y}, target, time).SetEase(Ease::Linear);
    Invoke("Destroy", lifeTime, [this] { node().Destroy(); });
}

}  // namespace Quillmoor
