/*
 * Offers an item for a video or for coins, and uses it in the running game once either is settled.
 * Init takes the item type, which decides the price, the video's request source and the call made
 * on the game. An earned video leads through CloseAndUse to a free use, and the pay button to a
 * paid one; both go through TryUse. Showing the dialog and tapping either button are logged with
 * the item's properties.
 */
#include "menus/dialogs/reward/PopBoxItemVideo.h"

#include "ads/ControlAds.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "config/ControlConfig.h"
#include "play/ControlGame.h"
#include "services/LocalizationManager.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/Caption.h"
#include "ui/widgets/PopBoxTextNormal.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

using FlurryAnalyticsManager::PropsOf;

void PopBoxItemVideo::Init(const std::any& data) {
    // Set before the interface is built, because the price shown depends on it. Data of another
    // type makes any_cast throw.
    itemType = std::any_cast<GameItemType>(data);
    GenerateUI();
    shown = this;
    FlurryAnalyticsManager::LogButtonTestTapShow(PropsOf(itemType));
}

void PopBoxItemVideo::Start() {
    ControlAds::Instance->OnRewardComplete.Subscribe(*this, [this](RewardRequestSource source, bool earned) {
        const bool isOurs =
            source == RewardRequestSource::ItemVideoBoost2 || source == RewardRequestSource::ItemVideoBoost3;
        // A video that ends without a reward changes nothing, and the dialog stays open for
        // another try or for paying.
        if (isOurs && earned) CloseAndUse();
    });
}

void PopBoxItemVideo::GenerateUI() {
    constexpr int messageSize = 56;
    AddText(*message, "Use SHUFFLE to rearrange the tiles").SetTextSize(messageSize, true, 1, messageSize);
    auto& videoButton =
        AddButton(*video, ButtonNormal::prefab, "", [this] { OnClickVideo(); }).SetContent(preVideoContent);
    ShowKey(*videoButton.GetContent()->GetInChildren<Text>(), "FREE");
    auto& payButton =
        AddButton(*pay, ButtonNormal::accentPrefab, "", [this] { OnClickPay(); }).SetContent(prePayContent);
    payButton.GetContent()->GetInChildren<Text>()->text = std::to_string(GetItemPrice());
}

int PopBoxItemVideo::GetItemPrice() const {
    const auto& game = ControlConfig::Instance->gameConfig.game;
    // Hint and Shuffle have configured prices; any other item shows 0.
    return itemType == GameItemType::Hint ? game.HintPrice : itemType == GameItemType::Shuffle ? game.ShufflePrice : 0;
}

RewardRequestSource PopBoxItemVideo::GetRewardRequestSource() const {
    // Shuffle has a source of its own, and every other item shares the second one.
    return itemType == GameItemType::Shuffle ? RewardRequestSource::ItemVideoBoost3
                                             : RewardRequestSource::ItemVideoBoost2;
}

void PopBoxItemVideo::OnClickVideo() {
    if (ControlMain::Instance->IsRewardLoaded()) {
        ControlMain::Instance->ShowRewardVideo(GetRewardRequestSource());
    } else {
        PlatformUtility::ShowMessage(
            LocalizationManager::Instance().GetText("Ad is not available now, please wait..."));
    }
    // Logged for the tap itself, whether or not a video was ready.
    FlurryAnalyticsManager::LogButtonTestTapVideo(PropsOf(itemType));
}

void PopBoxItemVideo::OnClickPay() {
    // A refused payment leaves the dialog open, so the player can still take the video.
    if (TryUse(false)) Close();
    FlurryAnalyticsManager::LogButtonTestTapCoin(PropsOf(itemType));
}

void PopBoxItemVideo::CloseAndUse() {
    constexpr float settleTime = 0.1f;
    // Blocks taps for the same 0.1 seconds that the use is put off, so the pay button cannot be
    // pressed in between.
    ControlInput::DisableInput(settleTime);
    Invoke("Use", settleTime, [this] {
        // The result is not looked at: after a video the dialog closes either way.
        TryUse(true);
        Close();
    });
}

bool PopBoxItemVideo::TryUse(bool free) const {
    if (itemType == GameItemType::Shuffle) return ControlGame::Instance->TryPayShuffle(free);
    // For an item other than Shuffle or Hint the game is not called and the answer is false.
    return itemType == GameItemType::Hint && ControlGame::Instance->TryPayHint(free);
}

}  // namespace Quillmoor
