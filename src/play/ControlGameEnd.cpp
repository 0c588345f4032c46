/*
 * Ends a level, either by winning or by leaving it, and leads on to the next. GameWin stores the
 * progress at once and then lets a coroutine play the reveal, the call-out, a possible
 * interstitial and the confetti. GameStop tears the board down and returns its tiles to the pool.
 * GameNext then picks the following level or goes back to the list.
 */
#include "analytics/AdjustStrategy.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/bonus/CanvasBonusWord.h"
#include "play/complete/ImageUnbelievable.h"
#include "play/items/CanvasGameButton.h"
#include "play/panel/CanvasGameText.h"
#include "save/DataManager.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"
#include "ui/GameCanvas.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"

namespace Quillmoor {
namespace {

constexpr float callOutTime = 1.5f;
constexpr float confettiDelay = 0.5f;

}  // namespace

void ControlGame::GameWin() {
    isStart = false;
    control->SetGameWin();
    ControlNotification::Instance->SetHintWord("");
    control->SetIsShowNext(true);
    isWin = true;

    canvasButtonBack->Disappear();
    canvasButtonShop->SetInteractable(false);
    canvasGameButton->gameCanvas->HideContent();
    canvasGameText->HideTextLevel();
    controlSound->PlayComplete();

    // Progress first: a process that dies in between must not have lost the board without gaining the level.
    GameLevelUp();
    DataManager::SaveGameLevel(-1);
    coroutineGameWin = Run(GameWinAnimation());
}

// Levels count from 0: if the chapters hold 40 levels in all, level 38 has a next one and 39 has
// not.
bool ControlGame::HasNextLevel() const {
    return Level() + 1 < ControlMain::GetChapter(Mode()) * LanguageInfo::levelsPerChapter;
}

void ControlGame::GameLevelUp() {
    const GameMode mode = Mode();
    const int level = Level();
    const SystemLanguage language = LocalizationManager::Instance().Language();
    FlurryAnalyticsManager::LogLevelPassed(mode, level);
    ContrastStrategy::LogAdsTestLevelPassed(mode, level);
    FlurryAnalyticsManager::LogAdjustLevelComplete(language, level);
    AdjustStrategy::AddPassed(language, level);
    // The daily challenge is logged like a level but unlocks none, so it leaves before the
    // frontier check.
    if (mode == GameMode::DailyChallenge) return control->ChallengeCompleted();

    // Winning an earlier level again changes neither the unlock nor the bonus words. After the
    // last level the unlock stays put and the mode is marked complete instead.
    const bool isFrontier = level == control->GetUnlock(mode);
    canvasGameText->SetLevelUp(isFrontier);
    if (!isFrontier) return;
    ClearBonusWords();
    canvasBonusWord->ClearTextBonusWords();
    HasNextLevel() ? control->SetUnlock(mode, level + 1) : control->SetIsAllComplete(mode, true);
}

Routine ControlGame::GameWinAnimation() {
    // A board that was already empty when it was resumed has no reveal to wait for.
    co_await Until([this] { return quads.empty() || canvasGameText->IsAllButtonShowComplete(); });
    ShowImageUnbelievable();
    co_await Seconds(callOutTime);
    ClearShadows();
    // Reset before the request, so that a close left over from an earlier interstitial cannot end
    // this wait. If none is shown, the coroutine goes straight on.
    isInterClose = false;
    if (control->ShowInterstitial(InterRequestSource::GameWin)) co_await Until([this] { return isInterClose; });
    isInterClose = false;
    co_await ShowNext();
}

void ControlGame::ShowImageUnbelievable() {
    auto& callOut = preUnbelievable.Instantiate<ImageUnbelievable>(*canvasAnimation1);
    callOut.PlayAnimation(canvasGameText->rectUnbelievable->WorldPosition());
}

Routine ControlGame::ShowNext() {
    canvasGameText->ShowNext(Level());
    co_await Seconds(confettiDelay);
    Confetti();
}

void ControlGame::Confetti() {
    controlSound->PlayCongrats();
    control->PlayParticle();
}

void ControlGame::GameStop() {
    // Pending steps and searches are called off first, because their callbacks use game and the
    // tiles that are given up below.
    CancelInvoke();
    startToken.Cancel();
    resetToken.Cancel();
    coroutineShowUI.Stop();
    coroutinePreInit.Stop();
    // Gold is settled while both quads and game exist, since it compares the two. The save also
    // needs game, and isStart before it is cleared; a won board is not saved again.
    PayWaitingGold();
    if (isStart && !isWin) GameSave(false);
    isStart = isAutoMove = isAsync = isRepairing = false;
    p1 = p2 = p3 = std::nullopt;
    selectCountNow = 0;
    game.reset();

    canvasQuad->StopAnimation();
    // quads is emptied before its tiles go back, so nothing can reach a pooled tile through it
    // meanwhile.
    for (const auto& tile : std::exchange(quads, {})) {
        quadPool->SetObject(*tile);
        tile->Hide();
    }
    ClearShadows();
    ForgetTarget();
    canvasGameText->ClearCompleteText();
    control->SetGameStop();
}

void ControlGame::GameNext() {
    control->SetIsShowNext(false);
    // Undoes the lock that GameWin put on the shop button.
    canvasButtonShop->SetInteractable(true);
    if (HasNextLevel()) {
        // The new level must be set before the start, which is given only the mode.
        control->SetLevel(Mode(), Level() + 1);
        StartNextGame(Mode());
    } else {
        control->BackToLevelList();
    }
}

void ControlGame::StartNextGame(GameMode mode) {
    mode == GameMode::Bible ? control->StartBible() : control->StartNormal();
}

}  // namespace Quillmoor
