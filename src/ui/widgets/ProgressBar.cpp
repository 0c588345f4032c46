/*
 * Drives a bar's fill image, either at once or with a tween that raises an event when it
 * completes; the setters return the bar so that calls can be chained.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {

ProgressBar& ProgressBar::SetProgress(float progress) {
    progressValue = progress;
    CheckProgressValue();
    imageProgress->fillAmount = progressValue;
    return *this;
}

ProgressBar& ProgressBar::SetSpeed(float speed) {
    progressSpeed = speed;
    return *this;
}

ProgressBar& ProgressBar::SetOnProgressComplete(const Tracked& owner, std::function<void()> action) {
    // Clearing first leaves at most one listener, and an empty action only removes the old one.
    onProgressComplete.Clear();
    if (action) onProgressComplete.Subscribe(owner, std::move(action));
    return *this;
}

void ProgressBar::ToProgress(float target) {
    // At the default speed of 0.4, going from 0.5 to 1 takes 0.5 / 0.4 = 1.25 seconds.
    const float duration = std::abs(target - progressValue) / progressSpeed;
    FillTo(*imageProgress, target, duration).OnComplete(*this, [this] { onProgressComplete.Raise(); });
}

}  // namespace Quillmoor
