/*
 * Smooths a fill toward a target: SetTarget only stores the goal and Update moves the image there,
 * while SetAmount sets both, so that nothing is left to follow.
 */
#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// Base of the widgets whose fill follows the bonus meter smoothly.
class BonusMeter : public Component {
public:
    Ref<Image> imageProgress;

    /// At once.
    void SetAmount(float fill) { imageProgress->fillAmount = targetAmount = fill; }
    void SetAmount(int count, int need) { SetAmount(Share(count, need)); }
    void SetTarget(float fill) { targetAmount = fill; }
    void SetTarget(int count, int need) { SetTarget(Share(count, need)); }

protected:
    static constexpr float smoothTime = 0.1f;

    void Update() override { Follow(imageProgress->fillAmount, targetAmount, velocity); }

    static void Follow(float& value, float target, float& speed) {
        // Snaps within 0.001, so the value comes to rest at the target.
        value = std::abs(value - target) < 1e-3f ? target : SmoothDamp(value, target, speed, smoothTime);
    }

    float targetAmount = 0;

private:
    // 5 of 20 gives 0.25, and 25 of 20 stays at 1.
    static float Share(int count, int need) { return Clamp01(static_cast<float>(count) / static_cast<float>(need)); }

    float velocity = 0;
};

}  // namespace Quillmoor
