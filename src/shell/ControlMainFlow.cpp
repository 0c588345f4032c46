/*
 * Moves the game between the home screen, the level intro, the running board and back. A start
 * method sets the mode, DisplayCanvasGameTips shows the intro and prepares the board,
 * DisplayCanvasGame puts the board up, and ShowGameUI starts play and offers guides. CanvasBack
 * leads home again through DisplayCanvasMain. State changes on these screens go through
 * SetBaseState, which writes to the parked state while overlays are up, so the screen beneath can
 * change without closing them.
 */
#include <nlohmann/json.hpp>

#include "ads/ControlAds.h"
#include "base/LogManager.h"
#include "base/Sources.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "menus/calendar/CanvasCalendar.h"
#include "menus/home/CanvasMain.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/bonus/CanvasBonusWord.h"
#include "play/complete/ControlParticle.h"
#include "play/items/CanvasGameButton.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/CanvasGameTips.h"
#include "play/panel/CanvasImagesBottom.h"
#include "play/tutorial/CanvasGuide.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "services/LocalizationManager.h"
#include "services/look/Style.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "strategy/RateStrategy.h"
#include "ui/GameCanvas.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {
namespace {

constexpr int guideOrder = style::order::guide;

// The picture area goes in last, behind the tiles that can be played at this moment, so the list
// has to be gathered anew for each level.
std::vector<Ref<Node>> TilesAndPicture() {
    const std::vector<Node*> tiles = CanvasQuad::Instance->GetCanOperateQuadTransforms();
    std::vector<Ref<Node>> targets(tiles.begin(), tiles.end());
    targets.emplace_back(CanvasGameText::Instance->GetPictureAreaTransform());
    return targets;
}

void HideLevelScreens() {
    CanvasGameTips::Instance->Disappear();
    CanvasGameButton::Instance->gameCanvas->HideContent();
    CanvasQuad::Instance->Disappear();
    CanvasImagesBottom::Instance->Disappear();
    CanvasGameText::Instance->Disappear();
}

void ShowBoardScreens() {
    CanvasButtonBack::Instance->Display();
    CanvasButtonShop::Instance->Display();
    CanvasQuad::Instance->Display();
    CanvasImagesBottom::Instance->Display();
}

}  // namespace

void ControlMain::BeforeFirstDisplayCanvasMain() {
    CanvasMain::Instance->Init();
    CanvasButtonShop::Instance->Init();
    CanvasButtonBack::Instance->Init();
    ControlSound::Instance->PlayMusicMain();
}

void ControlMain::DisplayCanvasMain(bool needCheckUpdate) {
    // Skipped on a first run, so updateType keeps its initial None and no update dialog can cover
    // the first level.
    if (needCheckUpdate && !isFirst) CheckAppUpdate();
    CheckBanner();
    RefreshDailyChallenge();

    CanvasMain& home = *CanvasMain::Instance;
    // Has to be read before SetBaseState changes the state. Coming from the loading screen or a
    // running level animates the home screen; coming from an overlay or the level intro does not.
    const bool animated = canvasState == ControlCanvasState::Loading || canvasState == ControlCanvasState::Game;
    animated ? home.Display() : home.DisplayWithoutAnimation();
    SetBaseState(ControlCanvasState::Main);
    gameMode = GameMode::Normal;
    ShowFrontierAtHome();

    CanvasButtonBack::Instance->Disappear();
    CanvasButtonShop::Instance->Display();
    CanvasButtonShop::Instance->SetGroupInteractable(true);
    HideLevelScreens();

    // The exchange makes this a one-time detour from the home screen into level 0. Today is stored
    // as the reward date first, so that CheckDailyReward below finds it already used and shows no
    // gift over the level.
    if (std::exchange(isFirst, false)) {
        DataManager::SaveDailyRewardTime(Now());
        home.HideCanvasImmediate();
        SetLevel(GameMode::Normal, 0);
        StartNormal();
    }
    // One dialog at a time: the update goes first, and CheckAppUpdateQuit offers the daily gift
    // after it has closed.
    if (needCheckUpdate && updateType != AppUpdateType::None) {
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::AppUpdate);
    } else {
        CheckDailyReward();
    }
}

void ControlMain::ShowFrontierAtHome() {
    // The unlock must have a tip of its own, because at() throws on an index outside the list.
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
    // Compares calendar days, not elapsed hours: a gift offered at 23:59 is followed by another
    // from midnight on. The date is stored as soon as the dialog is shown.
    if (!EnableShowCheckin || DataManager::LoadDailyRewardTime().Date() == now.Date()) return;
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Checkin);
    DataManager::SaveDailyRewardTime(now);
}

void ControlMain::StartNormal() {
    gameMode = GameMode::Normal;
    // Only the furthest level can make a guide fall due; replaying an earlier one leaves the
    // guides alone.
    if (GetLevel(gameMode) == GetUnlock(gameMode)) CheckGuideRemoveWord(false, false);
    DisplayCanvasGameTips();
}

void ControlMain::StartBible() {
    // Chapter 0 means that the mode is not open yet, the same test that disables its button on the
    // home screen.
    if (GetChapter(GameMode::Bible) == 0) return;
    gameMode = GameMode::Bible;
    DisplayCanvasGameTips();
}

void ControlMain::DisplayCanvasGameTips() {
    // The shop stays locked during the intro; DisplayCanvasGameText unlocks it when play begins,
    // and DisplayCanvasMain does so on the way home.
    CanvasButtonShop::Instance->SetGroupInteractable(false);
    CheckBanner();
    ControlAds::Instance->IsNeedNative = CheckNativeAds(gameMode);
    ControlSound::Instance->PlayTips();
    // Leaves Main before the level is up, so that the back key returns to the home screen during
    // the intro and does not quit the game.
    SetBaseState(ControlCanvasState::Other);

    CanvasMain::Instance->Disappear();
    CanvasButtonShop::Instance->Display();
    CanvasButtonBack::Instance->Display();

    const LocalizationManager& texts = LocalizationManager::Instance();
    const bool isChallenge = gameMode == GameMode::DailyChallenge;
    // Levels are stored from 0 and shown from 1, so index 0 reads as level 1. The challenge shows
    // its name and no number.
    CanvasGameTips::Instance->Display(isChallenge ? texts.GetText("Daily Challenge")
                                                  : Format(texts.GetText("Level"), GetLevel(gameMode) + 1));
    CanvasGameText::Instance->Disappear();
    CanvasImagesBottom::Instance->Display();
    ControlGame::Instance->GamePreInit(LevelWordToUpper(CurrentWords()));
}

void ControlMain::DisplayCanvasGame() {
    CheckBanner();
    SetBaseState(ControlCanvasState::Game);
    CanvasMain::Instance->Disappear();
    CanvasGameTips::Instance->Disappear();
    ShowBoardScreens();
    CanvasGameText::Instance->SetText(GetLevel(gameMode), CurrentTip());
    ControlGame::Instance->GameStart();
}

void ControlMain::ShowGameUI() {
    DisplayCanvasGameText();
    SetGameStart();
    // Guide mode lets only the tiles of a guide be touched, so it stays off unless one comes up.
    ControlGame::Instance->isGuideMode = false;

    const int level = GetLevel(gameMode);
    // In the normal and Bible modes, replayed levels stop here, without guides or a request to
    // rate. The daily challenge goes on, whatever its level.
    if (gameMode != GameMode::DailyChallenge && level != GetUnlock(gameMode)) return;
    CheckGuideRemoveWord(false, true);
    GuideStrategy::CheckGuideLevelClues(gameMode, level, [this](GuideType type) { ShowGuideLevelClues(type); });
    GuideStrategy::CheckGuideShowWordDefinition(gameMode, level,
                                                [](GuideType type) { CanvasGameText::Instance->ShowGuide(type); });
    RateStrategy::CheckRate(gameMode, level, [this] { ShowRate(); });
}

void ControlMain::DisplayCanvasGameText() {
    CanvasButtonShop::Instance->SetGroupInteractable(true);
    CanvasGameText::Instance->Display();
}

void ControlMain::SetGameStart() {
    CanvasGameButton::Instance->gameCanvas->ShowContent();
    CanvasButtonBack::Instance->Display();
    ControlGame::Instance->SetGameStart();
    OnGameStart.Raise(gameMode, GetLevel(gameMode));
}

void ControlMain::CheckGuideRemoveWord(bool force, bool show) {
    // An update on offer holds the guides back entirely, not just their display: the strategy is
    // not even asked.
    if (updateType != AppUpdateType::None && !force) return;
    GuideStrategy::CheckGuideRemoveWord(gameMode, GetLevel(gameMode), [&](GuideType type) {
        if (show) ShowGuideRemoveWord(type);
    });
    GuideStrategy::CheckGuideRemoveWordReverse(gameMode, GetLevel(gameMode), [&](GuideType type) {
        if (show) ShowGuideRemoveWordReverse(type);
    });
}

void ControlMain::ShowGuideRemoveWord(GuideType type) {
    if (type != GuideType::RemoveWord) return;
    // Gathered once: the first guide lifts the tiles out of the board's layer.
    const auto targets = TilesAndPicture();
    GuideStrategy::CheckGuideRemoveWordCount([] { return ControlGame::Instance->GetRemovedCount(); },
                                             [&] { CanvasGuide::Instance->AddGuide(type, targets, guideOrder, true); });
}

void ControlMain::ShowGuideRemoveWordReverse(GuideType type) {
    if (type != GuideType::RemoveWordReverse) return;
    CanvasGuide::Instance->AddGuide(type, TilesAndPicture(), guideOrder, true);
}

void ControlMain::ShowGuideLevelClues(GuideType type) {
    if (type != GuideType::LevelClues) return;
    CanvasGuide::Instance->AddGuide(type, {CanvasGameText::Instance->GetPictureAreaTransform()}, guideOrder, false);
}

void ControlMain::ShowCanvasGame() {
    // An overlay may close when no level is running, and then there is no board to bring back.
    if (!ControlGame::Instance->isStart) return;
    SetBaseState(ControlCanvasState::Game);
    CanvasGameButton::Instance->gameCanvas->ShowContent();
    CanvasGameText::Instance->Display();
    ShowBoardScreens();
}

// The picture and clue panels are left as they are; only the board, its item buttons and the home
// screen go.
void ControlMain::HideCanvasGame() {
    CanvasMain::Instance->Disappear();
    CanvasButtonBack::Instance->Display();
    CanvasGameButton::Instance->gameCanvas->HideContent();
    CanvasQuad::Instance->Disappear();
}

void ControlMain::PlayParticle() {
    ControlParticle::Instance->Play();
}

void ControlMain::StopParticle() {
    ControlParticle::Instance->Stop();
}

void ControlMain::ShowRate() {
    // The file is looked up under English whatever language is in use, so changing the language
    // does not bring the dialog back.
    if (FileManager::ExistsFile(FileManager::Files::rate, SystemLanguage::English)) return;
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Rate);
}

void ControlMain::HideAllCanvas() {
    CanvasMain::Instance->Disappear();
    CanvasButtonBack::Instance->Disappear();
    CanvasButtonShop::Instance->Disappear();
    HideLevelScreens();
}

void ControlMain::HideMain() {
    CanvasMain::Instance->HideCanvasImmediate();
}

// What the back key does depends on the topmost thing on screen. Home quits, loading ignores the
// key, and an overlay above the level-complete screen closes before that screen reacts. Below
// these come the next button, the bonus word panel and the ordinary way back.
void ControlMain::EscapeHandler() {
    if (canvasState == ControlCanvasState::Main) {
        Log::Info("Application Quit.");
        return Engine::Current().Quit();
    }
    // Until the loading screen has gone there is nowhere to go back to.
    if (canvasState == ControlCanvasState::Loading) return;
    if (isShowNext && UseControlCanvas()) return CanvasBack();

    if (isShowNext) {
        // Until the next button is enabled the key press is dropped, so the key cannot move on
        // sooner than a tap could.
        if (!CanvasGameText::Instance->GetButtonNextEnable()) return;
        CanvasGameText::Instance->PressButtonNext();
    } else if (isShowBonusWord) {
        CanvasBonusWord::Instance->Hide();
    } else {
        CanvasBack();
    }
    ControlGame::Instance->ClearInvoke();
}

void ControlMain::CanvasBack() {
    if (UseControlCanvas()) return ControlCanvas::Instance->CanvasBack();
    ControlSound::Instance->PlayPageEscape();
    // Has to be worked out before the level is stopped and before DisplayCanvasMain sets the mode
    // back to Normal; afterwards the challenge could no longer be told apart.
    const bool leavesChallenge = ControlGame::Instance->isStart && gameMode == GameMode::DailyChallenge;
    ControlGame::Instance->GameStop();
    if (!leavesChallenge) return DisplayCanvasMain(false);

    // The home screen is only passed through on the way to the calendar. With the switch off,
    // DisplayCanvasMain offers no daily gift, and since no date is stored, the gift is still due
    // at the next visit.
    EnableShowCheckin = false;
    DisplayCanvasMain(false);
    CanvasCalendar::Instance->ShowCanvasCalendar(CanlendarRequestSource::ChallengeStop);
    EnableShowCheckin = true;
}

void ControlMain::BackToLevelList() {
    // A gift offered on the way would lie under the list, and leave it without a back button.
    EnableShowCheckin = false;
    CanvasBack();
    ShowCanvasLevel();
    EnableShowCheckin = true;
}

}  // namespace Quillmoor
