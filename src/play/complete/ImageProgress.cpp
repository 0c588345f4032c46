/*
 * Turns a count of won levels into a share of the current chapter and either jumps the bar there
 * or lets `Update` glide it there.
 */
#include "play/complete/ImageProgress.h"

#include "config/LanguageInfo.h"
#include "engine/motion/Ease.h"

namespace Quillmoor {
namespace {

float ShareOfChapter(int levels) {
    return static_cast<float>(levels % LanguageInfo::levelsPerChapter) / LanguageInfo::levelsPerChapter;
}

}  // namespace

void ImageProgress::SetAmount(int i) {
    imageProgress->fillAmount = targetAmount = ShareOfChapter(i);
}

void ImageProgress::SetTarget(int i) {
    const float share = ShareOfChapter(i);
    // A finished chapter leaves a remainder of 0, which would drain the bar instead of filling it.
    targetAmount = share == 0 ? 1 : share;
}

void ImageProgress::Update() {
    constexpr float smoothTime = 0.1f;
    imageProgress->fillAmount = SmoothDamp(imageProgress->fillAmount, targetAmount, velocity, smoothTime);
}

}  // namespace Quillmoor
