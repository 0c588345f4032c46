#pragma once

#include "config/RewardRequestSource.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/GoldOnTheWay.h"

namespace Quillmoor {

/// The item bar's offer of coins for a video. It shows only while a video is loaded.
/// Requests are noted as they come, and carried out in the next frame step; the coins of a video are saved at once.
class ButtonRewardVideo : public Component {
public:
    Ref<CanvasGroup> group;

    void Display() { action = flag = true; }
    void Disappear();
    /// Pays the coins.
    void Play();

protected:
    void Start() override;
    void OnDestroy() override { owed.Land(); }
    void OnApplicationQuit() override { owed.Land(); }

private:
    void Update() override;
    void CheckReward();
    void OnRewardSuccess() { Display(); }
    void OnRewardComplete(RewardRequestSource source, bool isFinished);
    void Show() { FadeInOrOut(true); }
    void Hide() { FadeInOrOut(false); }
    void FadeInOrOut(bool shown);
    void PlayAnimationGold();

    /// Something waits for the frame step: whether to be shown, whether to pay, whether to ask for another video.
    bool action = false;
    bool flag = false;
    /// The coins of a video, to fly in the next frame step. They land at once when no frame step is left.
    GoldOnTheWay owed;
    bool isCheckDue = false;
};

}  // namespace Quillmoor
