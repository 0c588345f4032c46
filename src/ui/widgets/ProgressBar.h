#pragma once

#include "base/Event.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// A bar that fills the slot that it is made in.
class ProgressBar : public Component {
public:
    static const Prefab prefab;

    Ref<Image> imageProgress;

    /// At once, from 0 to 1.
    ProgressBar& SetProgress(float progress);
    /// Whole bars per second.
    ProgressBar& SetSpeed(float speed);
    ProgressBar& SetOnProgressComplete(const Tracked& owner, std::function<void()> action);
    void ToProgress(float target);
    void CheckProgressValue() { progressValue = Clamp01(progressValue); }

private:
    Event<> onProgressComplete;
    float progressValue = 0;
    float progressSpeed = 0.4f;
};

}  // namespace Quillmoor
