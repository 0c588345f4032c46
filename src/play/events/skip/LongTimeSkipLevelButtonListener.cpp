/*
 * Adds up the time spent on a level across visits. Starting resumes from the saved seconds, each
 * update checks the limit and the idle time, and the total is saved as it runs.
 */
#include "play/events/skip/LongTimeSkipLevelButtonListener.h"

namespace Quillmoor {

void LongTimeSkipLevelButtonListener::InitHandler() {
    SkipLevelButtonListenerBase::InitHandler();
    ListenToInput();
    totalTimeDatas.Load();
}

void LongTimeSkipLevelButtonListener::StartHandler() {
    if (totalTimeDatas.Get(currentMode, currentLanguage).first != currentLevel) ClearTotalTime();
    totalTimer = Timer(false, totalTimeDatas.Get(currentMode, currentLanguage).second);
    totalTimer.Start();
    intervalTimer.Start();
    saveIntervalTimer.Start();
}

void LongTimeSkipLevelButtonListener::UpdateHandler() {
    totalTimer.Elapsed() > limitTime ? Done() : CheckInterval();
    CheckSave();
}

void LongTimeSkipLevelButtonListener::CheckInterval() {
    // User input stops this timer, so a stopped timer means the player was active and the idle
    // count begins anew.
    if (!intervalTimer.IsRunning()) {
        intervalTimer.Restart();
    } else if (intervalTimer.Elapsed() > maxInputInterval) {
        // Saved before Restart, because StartHandler reads the stored seconds back and would
        // otherwise resume the old total.
        SaveTotalTime(currentLevel, 0);
        Restart();
    }
}

void LongTimeSkipLevelButtonListener::CheckSave() {
    if (saveIntervalTimer.Elapsed() <= saveInterval) return;
    SaveTotalTime(currentLevel, totalTimer.Elapsed());
    saveIntervalTimer.Restart();
}

void LongTimeSkipLevelButtonListener::ResetHandler() {
    totalTimer.Restart();
    intervalTimer.Restart();
}

void LongTimeSkipLevelButtonListener::StopHandler() {
    totalTimer.Stop();
    intervalTimer.Stop();
    saveIntervalTimer.Stop();
}

void LongTimeSkipLevelButtonListener::OnGameWin(GameMode, int) {
    ClearTotalTime();
    Stop();
}

}  // namespace Quillmoor
