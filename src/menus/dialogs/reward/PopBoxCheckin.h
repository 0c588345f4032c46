#pragma once

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

class GiftBox;

/// The daily gift: the player picks one of three boxes, all with the same thing inside, and may double it with a video.
class PopBoxCheckin : public PopBox {
public:
    Prefab preReward;
    Prefab preGiftBox;
    /// Each with a canvas group.
    Ref<Node> rectCongratulations, rectPick, rectCollect, rectReward;
    Ref<CanvasGroup> groupRewardCount;
    Ref<Text> textCount;
    Ref<Node> imageGold;
    std::vector<Ref<Button>> buttonGifts;
    std::vector<Ref<ParticleSystem>> particleSystems;
    /// The two buttons' places when both are shown.
    float collectX = -200;
    float rewardX = 200;

    void Init(const std::any& data) override;
    void OnClickButtonGift(int index);

protected:
    void Start() override;

private:
    void DrawReward();
    void GenerateButtons();
    void GenerateGifts();
    void OpenGift(GiftBox& gift);
    void ShowButtons();
    void ShowTexts();
    void OnClickButtonCollect();
    void OnClickButtonReward();
    Routine WaitForVideo();
    void GetReward(bool isDouble);

    /// A `GameItemType`, or 3 and above for coins.
    int rewardType = 0;
    int bonusGold = 0;
    bool isFinishVideo = false;
    bool isGranted = false;
    std::vector<Ref<GiftBox>> gifts;
    Ref<ButtonNormal> buttonCollect;
    Ref<ButtonNormal> buttonReward;
};

}  // namespace Quillmoor
