/*
 * Keeps the player's progress in each mode and runs a daily challenge from its start to its
 * reward. Unlocks and completion are held in memory and saved per language. RefreshDailyChallenge
 * brings challengeInfo up to today, StartDailyChallenge fixes a level and switches the mode, and
 * ChallengeCompleted relies on the challengeDay set by that start.
 */
#include "base/Sources.h"
#include "menus/calendar/CanvasCalendar.h"
#include "save/DataManager.h"
#include "save/SavedTogether.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "strategy/DailyChallengeStrategy.h"

namespace Quillmoor {
namespace {

SystemLanguage Language() {
    return LocalizationManager::Instance().Language();
}

// A daily challenge has no save slot of its own and is filed with the normal progress.
GameMode SavedAs(GameMode mode) {
    return mode == GameMode::Bible ? GameMode::Bible : GameMode::Normal;
}

}  // namespace

std::string_view ControlMain::GetGameModeName(GameMode mode) {
    if (mode == GameMode::Bible) return "Bible Mode";
    return mode == GameMode::DailyChallenge ? "Daily Challenge Mode" : "Normal Mode";
}

int ControlMain::GetLevel(GameMode mode) const {
    return mode == GameMode::DailyChallenge ? challengeLevel : Progress(mode).level;
}

void ControlMain::SetUnlock(GameMode mode, int unlock) {
    // This call never moves the frontier back: at 12, a call with 11 is dropped, while 12 is saved
    // again.
    if (unlock < GetUnlock(mode)) return;
    Progress(mode).unlock = unlock;
    DataManager::SaveUnlock(unlock, Language(), SavedAs(mode));
}

void ControlMain::SetIsAllComplete(GameMode mode, bool flag) {
    GameUnlockData& progress = Progress(mode);
    // Only the change from incomplete to complete raises isAllCompleteCollect; passing true again
    // does not raise it a second time.
    if (flag && !progress.isAllComplete) progress.isAllCompleteCollect = true;
    progress.isAllComplete = flag;
    DataManager::SaveIsAllComplete(flag, Language(), SavedAs(mode));
}

int ControlMain::GetChapter(GameMode mode) {
    const LanguageInfo& info = LocalizationManager::Instance().LanguageInfo();
    return mode == GameMode::Bible ? info.bibleChapter : info.chapter;
}

void ControlMain::LoadUnlockData(SystemLanguage language) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Bible}) {
        Progress(mode) = DataManager::LoadUnlockData(language, mode, GetChapter(mode));
    }
}

void ControlMain::RefreshDailyChallenge() {
    const DateTime today = Now().Date();
    if (challengeInfo.time.Date() != today) {
        challengeInfo = DailyChallengeStrategy::ChallengeOf(today, Language());
        DataManager::SaveDailyChallengeInfo(challengeInfo);
    }
    CanvasCalendar::CheckMonthCollectInfo(challengeInfo);
}

void ControlMain::StartDailyChallenge(int day) {
    MonthCollectInfo month = DataManager::LoadMonthCollect();
    if (day < 1 || day > std::ssize(month.infos)) return;
    auto& record = month.infos[day - 1];
    int level = record.GetLevel(Language());
    // A level already recorded for the day is kept, so a replay gets the same one. Only a missing
    // or out-of-range index leads to a new draw.
    if (level < 0 || level >= std::ssize(levelDatas.levelWords)) {
        level = DailyChallengeStrategy::GetDailyChallengeLevel(levelDatas.levelWords, normalUnlockData.unlock);
    }
    // No level was found; returning here leaves the saves and the current mode untouched.
    if (level < 0) return;

    record.SetLevel(Language(), level);
    DataManager::SaveMonthCollect(month);
    DailyChallengeStrategy::AddDailyChallengeLevelUsed(level);
    // Today's challenge is held in challengeInfo as well, so both records must get the same level.
    if (day == challengeInfo.time.Day()) {
        challengeInfo.language = Language();
        challengeInfo.level = level;
        DataManager::SaveDailyChallengeInfo(challengeInfo);
    }

    gameMode = GameMode::DailyChallenge;
    challengeDay = day;
    challengeLevel = level;
    DisplayCanvasGameTips();
}

void ControlMain::ChallengeCompleted() {
    if (challengeDay == challengeInfo.time.Day()) challengeInfo.isCompleted = true;
    {
        // The star and the coins of the reward that it reaches: a kill between the two would lose or double them.
        const SavedTogether together;
        MonthCollectInfo month = DataManager::LoadMonthCollect();
        const bool isInMonth = challengeDay >= 1 && challengeDay <= std::ssize(month.infos);
        // The exchange sets the star and returns its old value, so completing a day again owes no
        // second reward.
        if (isInMonth && !std::exchange(month.infos[challengeDay - 1].starCollected, true)) {
            CanvasCalendar::Instance->OweReward(month);
        }
        DataManager::SaveMonthCollect(month);
    }
    DataManager::SaveDailyChallengeInfo(challengeInfo);
}

}  // namespace Quillmoor
