#pragma once

#include "config/RewardRequestSource.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {

/// The item bar's offer of coins for a video. It shows only while a video is loaded.
/// Requests are noted as they come, and carried out in the next frame step.
class ButtonRewardVideo : public Component {
public:
    Ref<CanvasGroup> group;

    void Display() { action = flag = true; }
    void Disappear();
    /// Pays the coins.
    void Play() { action = isPlay = true; }

protected:
    void Start() override;
    void OnDestroy() override { PayOwed(); }
    void OnApplicationQuit() override { PayOwed(); }

private:
    void Update() override;
    void CheckReward();
    void OnRewardSuccess() { Display(); }
    void OnRewardComplete(RewardRequestSource source, bool isFinished);
    void Show() { FadeInOrOut(true); }
    void Hide() { FadeInOrOut(false); }
    void FadeInOrOut(bool shown);
    void PlayAnimationGold();
    /// For a video that ended when no frame step was left to fly its coins.
    void PayOwed();

    /// Something waits for the frame step: whether to be shown, whether to pay, whether to ask for another video.
    bool action = false;
    bool flag = false;
    bool isPlay = false;
    bool isCheckDue = false;
};

}  // namespace Quillmoor
