/*
 * Builds the item buttons and the skip-level button when the bar's canvas shows its content, and
 * removes both when it has hidden. In between, counts, jiggles and banner shifts are passed on to
 * them; without buttons these calls do nothing. The skip offer is saved data rather than state of
 * this class, so it outlasts the buttons and is judged again each time they are built.
 */
#include "play/items/CanvasGameButton.h"

#include "ads/ControlAds.h"
#include "engine/ui/Button.h"
#include "play/items/GameButtonContent.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "ui/GameCanvas.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/widgets/GroupItem.h"
#include "util/Json.h"

namespace Quillmoor {

void CanvasGameButton::Start() {
    DataManager::UpdateItemCount.Subscribe(*this, [this] { UpdateItemCount(); });
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float banner) { OnBannerVisibility(banner); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float banner) { OnBannerInvisibility(banner); });
}

void CanvasGameButton::ShowContent() {
    // A second call keeps the buttons there are, as new ones would leave the old with nobody to
    // destroy them.
    if (buttonContent) return;
    const Prefab content =
        FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preButtonContentName);
    buttonContent = content.Instantiate<GameButtonContent>(*gameCanvas->rectContent);
    buttonContent->Init();

    skipLevelButton = preSkipLevelButton.Instantiate<GroupItem>(*gameCanvas->rectContent);
    skipLevelButton->Init();
    skipLevelButton->node().Get<Button>()->onClick.Subscribe(
        *this, [] { CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::SkipLevel); });
    // New buttons stand at their unshifted place, so a banner already on screen must be made up
    // for here. Both have to exist by now, since `OnBannerVisibility` moves both.
    if (ControlAds::Instance->IsBannerVisibility()) OnBannerVisibility(ControlAds::BannerHeight());
    if (IsEnableSkipLevelButton()) ShowSkipLevelButton();
}

void CanvasGameButton::HideContentComplete() {
    if (const auto content = std::exchange(buttonContent, {})) content->DestroySelf();
    if (const auto button = std::exchange(skipLevelButton, {})) button->node().Destroy();
}

void CanvasGameButton::UpdateItemCount() {
    SetMagnifierCount(DataManager::LoadMagnifierCount());
    SetHintCount(DataManager::LoadHintCount());
    SetShuffleCount(DataManager::LoadResetCount());
}

void CanvasGameButton::SetMagnifierCount(int count) {
    if (buttonContent) buttonContent->SetMagnifierCount(count);
}

void CanvasGameButton::SetHintCount(int count) {
    if (buttonContent) buttonContent->SetHintCount(count);
}

void CanvasGameButton::SetShuffleCount(int count) {
    if (buttonContent) buttonContent->SetShuffleCount(count);
}

Node* CanvasGameButton::GetButtonBonusTransform() const {
    return buttonContent ? &buttonContent->GetButtonBonusTransform() : nullptr;
}

void CanvasGameButton::RandomHintJiggle() {
    if (buttonContent) buttonContent->RandomHintJiggle();
}

void CanvasGameButton::OnBannerVisibility(float bannerHeight) {
    if (!buttonContent) return;
    buttonContent->SetOffset(bannerHeight);
    // Shifts add up: a banner of 150 raises by 150, and its end passes -150 and brings the buttons
    // back. Each showing must therefore be matched by one hiding of the same height.
    skipLevelButton->node().anchoredPosition.y += bannerHeight;
}

SkipLevelOffer CanvasGameButton::LoadSkipLevelOffer() {
    return DataManager::LoadData(FileManager::Prefs::skipLevelButtonEnable, SkipLevelOffer(),
                                 LocalizationManager::Instance().Language(), ControlMain::Instance->GameModeInfo());
}

bool CanvasGameButton::IsEnableSkipLevelButton() const {
    const ControlMain& control = *ControlMain::Instance;
    const GameMode mode = control.GameModeInfo();
    if (mode == GameMode::DailyChallenge || control.GetIsAllComplete(mode)) return false;
    const int level = control.GetLevel(mode);
    // Only the newest level qualifies, not a replayed one. An offer saved for level 24 holds at
    // level 24 and fails at 25.
    return level == control.GetUnlock(mode) && LoadSkipLevelOffer().level >= level;
}

void CanvasGameButton::SetSkipLevelButtonEnable(const SkipLevelOffer& data) {
    DataManager::SaveData(FileManager::Prefs::skipLevelButtonEnable, data, LocalizationManager::Instance().Language(),
                          ControlMain::Instance->GameModeInfo());
    // Judged by what was just saved, so the save has to come first.
    IsEnableSkipLevelButton() ? ShowSkipLevelButton() : HideSkipLevelButton();
}

void CanvasGameButton::ShowSkipLevelButton() {
    // With no button yet, the event isn't raised either; `ShowContent` comes back here once the
    // button is built, if the offer still holds.
    if (!skipLevelButton) return;
    skipLevelButton->Show();
    OnSkipLevelButtonShow.Raise();
}

void CanvasGameButton::HideSkipLevelButton() {
    if (skipLevelButton) skipLevelButton->Hide();
}

}  // namespace Quillmoor
