/*
 * Offers a word's meaning for a video or for coins, chosen once, when the dialog is shown, by
 * whether a video is loaded. The video path goes through two flags: the ad callback only sets
 * them, and Update acts on them. Both paths end in ShowMean, which records the word, waits briefly
 * and puts the dictionary in this dialog's place.
 */
#include "menus/dialogs/word/PopBoxAskMean.h"

#include "ads/ControlAds.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "services/LocalizationManager.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {

void PopBoxAskMean::ShowHandler() {
    const bool forVideo = ControlMain::Instance->IsRewardLoaded();
    AddText(*rectMessage, forVideo ? "WatchToSeeDefinition" : "CoinsToSeeDefinition")
        .SetTextSize(messageSize, bestFit, 1, messageSize);
    AddButton(*rectNo, preButtonNo, "No", [this] { Close(); });
    if (forVideo) {
        const auto watch = [] { ControlMain::Instance->ShowRewardVideo(RewardRequestSource::GameAskMean); };
        AddButton(*rectYes, preButton, "Watch", watch).SetAdEnable(true);
    } else {
        const Node& content =
            *AddButton(*rectYes, preButton, "", [this] { Pay(); }).SetContent(preButtonPayContent).GetContent();
        content.GetInChildren<Text>()->text =
            fmt::format("{} ({} ", LocalizationManager::Instance().GetText("Yes"), price);
    }
}

void PopBoxAskMean::Start() {
    ControlAds::Instance->OnRewardComplete.Subscribe(*this, [this](RewardRequestSource source, bool earned) {
        // The event is shared by all who request a video, so results meant for others are dropped
        // here.
        if (source != RewardRequestSource::GameAskMean) return;
        isFinishVedio = earned;
        isCloseVedio = true;
    });
}

void PopBoxAskMean::Update() {
    // The exchange clears the flag as it reads it, so each result is handled once. A video that
    // earned nothing just closes the dialog.
    if (std::exchange(isCloseVedio, false)) isFinishVedio ? ShowMean() : Close();
}

void PopBoxAskMean::Pay() {
    ControlMain& main = *ControlMain::Instance;
    // Having exactly the price is enough. With less, nothing is charged and the shop opens
    // instead.
    if (main.GetGold() < price) {
        Close();
        return main.ShowCanvasShop();
    }
    main.Pay(price);
    ShowMean();
}

void PopBoxAskMean::ShowMean() {
    constexpr float settleTime = 0.1f;
    const ControlMain& main = *ControlMain::Instance;
    // Input stays off for as long as the dictionary is delayed, so a second tap cannot pay again
    // meanwhile.
    ControlInput::DisableInput(settleTime);
    FlurryAnalyticsManager::LogLevelUseProps(main.GameModeInfo(), main.GetLevel(main.GameModeInfo()),
                                             LocalizationManager::Instance().Language(),
                                             FlurryAnalyticsManager::Props::Dictionary);
    // Recorded now, so that what was paid for is not lost if the game ends within the pause.
    const std::string word = CanvasGameText::Instance->AskMeanWord;
    ControlGame::Instance->AddBoughtMeanWords(word);
    // The word is captured by value, because the local is gone when the callback runs.
    Invoke("ShowDictionary", settleTime, [this, word] {
        Close();
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Dictionary, word);
    });
}

}  // namespace Quillmoor
