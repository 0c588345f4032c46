#include <nlohmann/json.hpp>

#include "ads/ControlAds.h"
#include "base/LogManager.h"
#include "base/Sources.h"
#include "engine/Engine.h"
#include "menus/home/CanvasMain.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {

void ControlMain::BeforeFirstDisplayCanvasMain() {
    CanvasMain::Instance->Init();
    CanvasButtonShop::Instance->Init();
    CanvasButtonBack::Instance->Init();
    ControlSound::Instance->PlayMusicMain();
}

void ControlMain::DisplayCanvasMain(bool needCheckUpdate) {
    if (needCheckUpdate && !isFirst) CheckAppUpdate();
    CheckBanner();
    RefreshDailyChallenge();

    CanvasMain& home = *CanvasMain::Instance;
    const bool animated = canvasState == ControlCanvasState::Loading || canvasState == ControlCanvasState::Game;
    animated ? home.Display() : home.DisplayWithoutAnimation();
    SetBaseState(ControlCanvasState::Main);
    gameMode = GameMode::Normal;
    ShowFrontierAtHome();

    CanvasButtonBack::Instance->Disappear();
    CanvasButtonShop::Instance->Display();
    CanvasButtonShop::Instance->SetGroupInteractable(true);

    if (std::exchange(isFirst, false)) {
        DataManager::SaveDailyRewardTime(Now());
        home.HideCanvasImmediate();
        SetLevel(GameMode::Normal, 0);
        StartNormal();
    }
    if (needCheckUpdate && updateType != AppUpdateType::None) {
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::AppUpdate);
    } else {
        CheckDailyReward();
    }
}

void ControlMain::ShowFrontierAtHome() {
    CanvasMain::Instance->SetLevel(normalUnlockData.unlock, GetTips().at(normalUnlockData.unlock));
    CanvasMain::Instance->SetButtonBibleEnable(GetChapter(GameMode::Bible) > 0);
}

void ControlMain::CheckAppUpdate() {
    updateType = configOnline->is_null() ? AppUpdateType::None : ConfigOnlineParse::GetAppUpdateType(*configOnline);
    LogManager::Log(fmt::format("Update type: {}", updateType), true);
}

void ControlMain::CheckAppUpdateQuit() {
    if (BaseState() == ControlCanvasState::Main) CheckDailyReward();
}

void ControlMain::CheckDailyReward() {
    const DateTime now = Now();
    if (!EnableShowCheckin || DataManager::LoadDailyRewardTime().Date() == now.Date()) return;
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Checkin);
    DataManager::SaveDailyRewardTime(now);
}

void ControlMain::StartNormal() {
    gameMode = GameMode::Normal;
    DisplayCanvasGameTips();
}

void ControlMain::StartBible() {
    if (GetChapter(GameMode::Bible) == 0) return;
    gameMode = GameMode::Bible;
    DisplayCanvasGameTips();
}

void ControlMain::DisplayCanvasGameTips() {
    CanvasButtonShop::Instance->SetGroupInteractable(false);
    CheckBanner();
    ControlAds::Instance->IsNeedNative = CheckNativeAds(gameMode);
    ControlSound::Instance->PlayTips();
    SetBaseState(ControlCanvasState::Other);

    CanvasMain::Instance->Disappear();
    CanvasButtonShop::Instance->Display();
    CanvasButtonBack::Instance->Display();
}

void ControlMain::ShowRate() {
    if (FileManager::ExistsFile(FileManager::Files::rate, SystemLanguage::English)) return;
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Rate);
}

void ControlMain::HideAllCanvas() {
    CanvasMain::Instance->Disappear();
    CanvasButtonBack::Instance->Disappear();
    CanvasButtonShop::Instance->Disappear();
}

void ControlMain::HideMain() {
    CanvasMain::Instance->HideCanvasImmediate();
}

void ControlMain::ShowCanvasLevel() {}

void ControlMain::ShowCanvasShop() {}

void ControlMain::ShowCanvasTheme() {}

void ControlMain::EscapeHandler() {
    if (canvasState == ControlCanvasState::Main) {
        Log::Info("Application Quit.");
        return Engine::Current().Quit();
    }
    // Until the loading screen has gone there is nowhere to go back to.
    if (canvasState != ControlCanvasState::Loading) CanvasBack();
}

void ControlMain::CanvasBack() {
    if (UseControlCanvas()) return ControlCanvas::Instance->CanvasBack();
    ControlSound::Instance->PlayPageEscape();
    DisplayCanvasMain(false);
}

}  // namespace Quillmoor
