/*
 * Collapses the chosen channels of a node and later tweens them back to the values they had
 * before. Initialize records scale, rotation and alpha and puts the node in its start pose; Play
 * reads those records, so it has to come second. A flag that Initialize lowers and a delayed call
 * in Play raises tells others when the entrance is over.
 */
#include "ui/popup/PopBoxAnimation.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/Pop.h"

namespace Quillmoor::Animation {

void PopBoxAnimation::Awake() {
    if (initOnAwake) Initialize();
}

PopBoxAnimation& PopBoxAnimation::SetScaleNormal() {
    scaleX = scaleY = fade = true;
    rotate = false;
    return *this;
}

PopBoxAnimation& PopBoxAnimation::SetRotateNormal() {
    rotate = fade = true;
    scaleX = scaleY = false;
    return *this;
}

void PopBoxAnimation::Initialize() {
    constexpr float tilt = 60;
    // A second pass would record the collapsed pose as the one to return to.
    if (std::exchange(isInitialized, true)) return;
    isCompleted = false;
    presetScale = node().scale;
    presetRotate = node().rotation;
    if (scaleX) node().scale.x = collapsedScale;
    if (scaleY) node().scale.y = collapsedScale;
    if (rotate) node().rotation += tilt;
    if (fade) presetAlpha = std::exchange(node().GetOrAdd<CanvasGroup>().alpha, 0);
}

void PopBoxAnimation::Play() {
    if (!isInitialized) return Log::Warning("Animation need initialize.\n{}", node().Path());
    if (scaleX || scaleY) ScaleTo(node(), presetScale, duration).SetEase(ease);
    if (rotate) RotateTo(node(), presetRotate, duration).SetEase(ease);
    // The fade takes half the time, 0.25 s of the default 0.5 s, so the element is opaque while it
    // still moves.
    if (fade) FadeTo(node().GetOrAdd<CanvasGroup>(), presetAlpha, duration / 2);
    Invoke("Complete", duration, [this] { isCompleted = true; });
}

}  // namespace Quillmoor::Animation
