/*
 * Draws the daily gift before any box is shown, lets the player open one of the boxes, and pays
 * the gift once, single or doubled. Init draws the reward and builds the texts, buttons and boxes
 * from it. A pick then starts a chain of animations, move, scale and show, whose end brings in the
 * buttons and the count. Collect pays at once, while the video button starts a routine that waits
 * for a flag set by the advert controller's report. Both ways end in GetReward, which lets only
 * the first of them through.
 */
#include "menus/dialogs/reward/PopBoxCheckin.h"

#include "ads/ControlAds.h"
#include "base/Sources.h"
#include "engine/ui/Canvas.h"
#include "menus/dialogs/reward/RewardCheckin.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/ButtonRewardContent.h"
#include "ui/widgets/GiftBox.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float giftStepTime = 0.5f;
constexpr Vec2 openingPlace{0, 35};

/// By reward type: the draw below which it wins, and its coins. The first three are the items.
constexpr struct {
    // Running upper bounds, so the rows must stay in rising order and end at 1. A row's chance is
    // the gap to the one before: 0.15, 0.2, 0.2, 0.2, 0.15 and 0.1.
    float below;
    int gold;
} rewards[] = {{0.15f, 0}, {0.35f, 0}, {0.55f, 0}, {0.75f, 50}, {0.9f, 100}, {1, 150}};

void PopButtonIn(Node& slot) {
    CanvasGroup& group = *slot.Get<CanvasGroup>();
    // Taps are let through only once the fade is done, so a button cannot be pressed while it is
    // still appearing.
    FadeTo(group, 1, fadeTime).OnComplete(group, [&group] { group.interactable = group.blocksRaycasts = true; });
    slot.SetScale(collapsedScale);
    ScaleTo(slot, 1, fadeTime).SetEase(Ease::OutBack);
}

}  // namespace

void PopBoxCheckin::Init(const std::any&) {
    // Comes first, since the buttons and the boxes below read the reward it draws.
    DrawReward();
    AddText(*rectCongratulations, "Congratulations!");
    AddText(*rectPick, "Pick your daily gift!");
    GenerateButtons();
    GenerateGifts();
}

void PopBoxCheckin::Start() {
    ControlAds::Instance->OnRewardComplete.Subscribe(*this, [this](RewardRequestSource source, bool earned) {
        // Only notes the result; WaitForVideo acts on it. Videos asked for elsewhere, or not
        // watched to a reward, leave the flag alone.
        if (source == RewardRequestSource::CheckinReward && earned) isFinishVideo = true;
    });
}

void PopBoxCheckin::DrawReward() {
    const float draw = Sources::random().Value();
    // A draw of 0.6 passes 0.15, 0.35 and 0.55 and stops at 0.75, which is type 3 with 50 coins.
    rewardType = 0;
    while (draw >= rewards[rewardType].below) ++rewardType;
    bonusGold = rewards[rewardType].gold;
}

void PopBoxCheckin::GenerateButtons() {
    using Content = ButtonRewardContent;
    buttonCollect =
        AddButton(*rectCollect, ButtonNormal::secondaryPrefab, "Collect", [this] { OnClickButtonCollect(); });
    buttonReward = AddButton(*rectReward, ButtonNormal::prefab, "", [this] { OnClickButtonReward(); });
    buttonReward->SetContent(Content::prefab).SetAdEnable(true);
    buttonReward->GetContent()
        ->Get<Content>()
        ->SetRewardMode(Content::RewardMode::Double)
        .SetRewardItem(bonusGold > 0 ? Content::RewardItem::Coin : static_cast<Content::RewardItem>(rewardType))
        .SetRewradCount(std::max(bonusGold, 1));
}

void PopBoxCheckin::GenerateGifts() {
    for (int i = 0; i < std::ssize(buttonGifts); ++i) {
        auto& gift = preGiftBox.Instantiate<GiftBox>(buttonGifts[i]->node());
        gift.SetParticle(true).SetType(i).SetContent(preReward).ToIdle(1, 0.9f, giftStepTime);
        // The same reward goes into each box, so the pick changes only which box opens.
        gift.Content()->Get<RewardCheckin>()->SetReward(rewardType);
        gifts.push_back(gift);
    }
}

void PopBoxCheckin::OnClickButtonGift(int index) {
    for (int i = 0; i < std::ssize(gifts); ++i) {
        // Locks the picked box too, so a second tap cannot start another opening.
        buttonGifts[i]->interactable = false;
        gifts[i]->SetParticle(false);
        if (i != index) gifts[i]->ToHide(1, giftStepTime);
    }
    FadeTo(*rectPick->Get<CanvasGroup>(), 0, fadeTime);
    OpenGift(*gifts[index]);
}

void PopBoxCheckin::OpenGift(GiftBox& gift) {
    // The steps are chained by their completion handlers, all set before ToMove starts the first
    // one.
    gift.OnMoveComplete([&gift] { gift.DoScale(1.4f, giftStepTime); });
    gift.OnScaleComplete([this, &gift] {
        gift.ToShowGift(200, giftStepTime);
        for (const auto& particles : particleSystems) particles->Play();
    });
    gift.OnShowComplete([this] {
        ShowButtons();
        ShowTexts();
    });
    gift.ToMove(openingPlace, giftStepTime);
}

void PopBoxCheckin::ShowButtons() {
    // Without a loaded video, Collect keeps its template place and the reward button stays unseen
    // and closed to taps.
    if (ControlMain::Instance->IsRewardLoaded()) {
        rectCollect->anchoredPosition.x = collectX;
        rectReward->anchoredPosition.x = rewardX;
        PopButtonIn(*rectReward);
    }
    PopButtonIn(*rectCollect);
}

void PopBoxCheckin::ShowTexts() {
    FadeTo(*rectCongratulations->Get<CanvasGroup>(), 1, fadeTime);
    // An item has no coins, so its count reads ×1 and the coin picture stays off.
    textCount->text = "×" + std::to_string(std::max(bonusGold, 1));
    imageGold->SetActive(bonusGold > 0);
    FadeTo(*groupRewardCount, 1, fadeTime);
}

void PopBoxCheckin::OnClickButtonCollect() {
    Close();
    GetReward(false);
    buttonCollect->SetInteractable(false);
}

void PopBoxCheckin::OnClickButtonReward() {
    ControlMain::Instance->ShowRewardVideo(RewardRequestSource::CheckinReward);
    // Collect stays usable, so a player whose video earns nothing can still take the single gift.
    buttonReward->SetInteractable(false);
    Run(WaitForVideo());
}

Routine PopBoxCheckin::WaitForVideo() {
    // Reads and clears the flag in one step. If no reward is earned, the routine just keeps
    // waiting.
    co_await Until([this] { return std::exchange(isFinishVideo, false); });
    Close();
    GetReward(true);
}

void PopBoxCheckin::GetReward(bool isDouble) {
    // The first caller sets the mark and pays; a later one, such as a video's reward after
    // Collect, finds it set and leaves.
    if (std::exchange(isGranted, true)) return;
    const int times = isDouble ? 2 : 1;
    if (bonusGold > 0) {
        CoinSpawner::At(openingPlace).SetGold(bonusGold * times).Play();
    } else {
        // Reached only with types 0 to 2, the rows without coins, so the cast gives an item. A
        // doubled gift adds 2 of it.
        DataManager::AddItemCount(static_cast<GameItemType>(rewardType), times);
    }
}

}  // namespace Quillmoor
