/*
 * Runs two forms of one dialog: an offer of coins for a video, and the claim that follows it. Init
 * picks the form from its data, and a finished video in the offer closes it and opens the dialog
 * again as the claim. Reports from the advert controller only set flags, which Update takes up on
 * a later frame, one action for each. The claim's buttons sit side by side while a video is
 * loaded, and slide together or apart as that changes. Closing also leaves the shop, except when
 * the offer gives way to the claim.
 */
#include "menus/dialogs/reward/PopBoxFreeCoins.h"

#include "ads/ControlAds.h"
#include "config/ControlConfig.h"
#include "menus/shop/CanvasShop.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxAnimation.h"
#include "ui/widgets/ButtonNormal.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {
namespace {

using Animation::PopBoxAnimation;

constexpr float settleTime = 0.1f;
constexpr float slideTime = 0.5f;

int Reward() {
    return ControlConfig::Instance->gameConfig.ads.rewardVideoBonus;
}

void GrowInTheMiddle(Node& slot) {
    // Drops the template's x, which is why Init stores it first.
    slot.anchoredPosition.x = 0;
    slot.Get<PopBoxAnimation>()->SetScaleNormal().Initialize();
}

void SwingIn(Node& slot, Alignment hinge) {
    // The pivot is moved to the hinge before the animation is set up, as the slot turns about it.
    ExtensionMethods::SetPivotSmart(slot, hinge);
    slot.Get<PopBoxAnimation>()->SetRotateNormal().Initialize();
}

}  // namespace

void PopBoxFreeCoins::Init(const std::any& data) {
    // Must be read before either form is generated, since centring a slot sets its x to 0;
    // OnVideoReady needs these places to slide back to.
    watchX = rectWatch->anchoredPosition.x;
    claimX = rectClaim->anchoredPosition.x;
    ControlAds::Instance->OnRewardSuccess.Subscribe(*this, [this] { isRewardSuccess = true; });
    ControlAds::Instance->OnRewardComplete.Subscribe(*this, [this](RewardRequestSource source, bool earned) {
        // The choice picks which of the two flags is set: finish for an earned reward, escape for
        // a video that ended without one.
        if (source == RewardRequestSource::FreeCoinsClaim) (earned ? isFinish : isEscape) = true;
    });
    // The data must hold a bool; any_cast throws on any other type or on an empty value.
    isClaim = std::any_cast<bool>(data);
    isClaim ? GenerateClaim() : GenerateOffer();
}

void PopBoxFreeCoins::GenerateOffer() {
    // The 20 is part of the text's key; the configured amount is passed beside it as an argument.
    AddText(*rectMessage, "Watch a video to get 20 free coins!", {std::to_string(Reward())});
    GrowInTheMiddle(*rectWatch);
    GrowInTheMiddle(*rectClaim);
    buttonVideo = AddButton(*rectWatch, ButtonNormal::prefab, "Get It", [this] {
        // Disabled before the video is asked for, so a second tap cannot ask again.
        buttonVideo->SetInteractable(false);
        ControlMain::Instance->ShowRewardVideo(RewardRequestSource::FreeCoinsClaim);
    });
    buttonVideo->SetAdEnable(true);
}

void PopBoxFreeCoins::GenerateClaim() {
    AddText(*rectMessage, "Tap to claim your bonus!");
    const bool hasVideo = ControlMain::Instance->IsRewardLoaded();
    if (hasVideo) {
        // The slots turn about opposite sides, the watch button about its right and the claim
        // button about its left.
        SwingIn(*rectWatch, Alignment::Right);
        SwingIn(*rectClaim, Alignment::Left);
    } else {
        // The claim button then lies over the other.
        GrowInTheMiddle(*rectWatch);
        GrowInTheMiddle(*rectClaim);
    }
    buttonWatch =
        AddButton(*rectWatch, ButtonNormal::prefab, "ClaimWatch", [this] { OnClickWatch(); }).SetAdEnable(hasVideo);
    buttonClaim = AddButton(*rectClaim, ButtonNormal::accentPrefab, "", [this] { OnClickClaim(); });
    buttonClaim->SetTextKey("CLAIM +20", {std::to_string(Reward())});
}

void PopBoxFreeCoins::OnClickClaim() {
    CoinSpawner::At(rectClaim->WorldBounds().Center()).SetGold(Reward()).Play();
    SetButtonsEnable(false);
    Close();
}

void PopBoxFreeCoins::OnClickWatch() {
    // Called before the video is requested, so it does not wait on how the video ends.
    ControlMain::Instance->Bonus(Reward());
    SetButtonsEnable(false);
    ControlMain::Instance->ShowRewardVideo(RewardRequestSource::FreeCoinsClaim);
}

void PopBoxFreeCoins::SetButtonsEnable(bool enable) {
    // Both buttons exist only in the claim form, so this must not be called from the offer.
    buttonWatch->SetInteractable(enable);
    buttonClaim->SetInteractable(enable);
}

void PopBoxFreeCoins::Update() {
    // Each flag is cleared as it is read, so one report is acted on once and not again every
    // frame.
    if (std::exchange(isFinish, false)) {
        // Input is held for as long as Finish is put off, so no tap falls in between.
        ControlInput::DisableInput(settleTime);
        Invoke("Finish", settleTime, [this] { Finish(); });
    }
    if (std::exchange(isEscape, false)) Close();
    if (std::exchange(isRewardSuccess, false)) OnVideoReady();
}

void PopBoxFreeCoins::Finish() {
    // The dialog may have been closed during the delay.
    if (!IsOpen()) return;
    if (!isClaim) {
        // Must be cleared before Close, or HideHandler would leave the shop while the claim is
        // about to open.
        isNotifyShop = false;
        Close();
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::FreeCoins, true);
        ControlCanvas::Instance->HideBlackBackground();
    } else if (ControlMain::Instance->IsRewardLoaded()) {
        // Another video is ready, so the player may choose again.
        SetButtonsEnable(true);
    } else {
        // With no further video, both buttons meet at x = 0 and stay disabled until the slide of
        // 0.5 seconds is over.
        buttonWatch->HideAd();
        Slide(*rectWatch, 0);
        Slide(*rectClaim, 0);
        Invoke("Enable", slideTime, [this] { SetButtonsEnable(true); });
    }
}

void PopBoxFreeCoins::OnVideoReady() {
    Slide(*rectClaim, claimX);
    Slide(*rectWatch, watchX).OnComplete(*this, [this] {
        // The offer form never makes this button, hence the check.
        if (buttonWatch) buttonWatch->ShowAd();
    });
}

Tween PopBoxFreeCoins::Slide(Node& slot, float x) {
    // Done before the move, because swinging in left the pivot on one side and the same x would
    // then put the slot elsewhere.
    ExtensionMethods::SetPivotSmart(slot, Alignment::Center);
    return MoveXTo(slot, x, slideTime);
}

void PopBoxFreeCoins::HideHandler() {
    if (isNotifyShop) CanvasShop::Instance->Escape();
}

}  // namespace Quillmoor
