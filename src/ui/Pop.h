#pragma once

#include "engine/motion/Tween.h"

/// The pop with which dialogs, overlays and buttons appear.
namespace Quillmoor {

/// Where a pop starts from. Not 0, which would leave the node without an inverse transform.
inline constexpr float collapsedScale = 0.01f;

/// Grows to `overshoot` for the share `growShare` of the time, then settles at full size.
inline Tween PopIn(Node& node, float duration, float overshoot = 1.1f, float growShare = 0.75f) {
    const Tween grow = ScaleTo(node, overshoot, duration * growShare);
    return grow.Then(ScaleTo(node, 1, duration * (1 - growShare)));
}

/// Puts a node at `from`, and slides it to where it stood.
inline Tween SlideIn(Node& node, Vec2 from) {
    constexpr float slideTime = 0.5f;
    return MoveTo(node, std::exchange(node.anchoredPosition, from), slideTime);
}

}  // namespace Quillmoor
