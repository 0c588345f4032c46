/*
 * Carries old saves into the present layout in two steps, each guarded by a preference flag that
 * is set only when the step reports success. The first turns single-value files into preferences,
 * language by language and then for the whole game. The second files the one daily challenge under
 * its day or clears it. Failures are gathered as booleans, so one bad value file does not keep the
 * others from moving.
 */
#include "save/TransferFiles.h"

#include "base/Disk.h"
#include "base/Log.h"
#include "base/Sources.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "save/DataManager.h"

namespace Quillmoor::TransferFiles {
namespace {

using namespace FileManager;

// The flag is written after the step, so a kill in between repeats the step rather than skipping
// it.
void RunOnce(std::string_view flag, bool (*step)()) {
    if (GetPrefInt(flag, 0) == 0 && step()) SetPrefInt(flag, 1);
}

// A missing file counts as success, which lets a repeated run pass over what has already moved.
// The file is removed only after its value was stored, so a failed store leaves it for the next
// run.
bool TransferFile(std::string_view filePath, auto store) {
    if (!Disk::IsFile(filePath)) return true;
    const auto bytes = Disk::Read(filePath);
    if (!bytes) Log::Error("Cannot read {}", filePath);
    return bytes && store(*bytes) && Disk::Remove(filePath);
}

bool TransferLanguageFiles(SystemLanguage language) {
    const auto path = [&](std::string_view file) { return GetFilePath(file, language); };
    const auto key = [&](std::string_view name) { return GetPrefKey(name, language); };
    // The operator &= evaluates its right side even when isDone is already false, so every file
    // gets its turn; && would stop at the first failure.
    bool isDone = TransferFileInt(path(Files::unlock), key(Prefs::unlock), 0);
    isDone &= TransferFileBool(path(Files::complete), key(Prefs::complete), 0);
    isDone &= TransferFileString(path(Files::hintWord), key(Prefs::hintWord), "");
    isDone &= TransferFileInt(path(Files::bonusCount), key(Prefs::bonusCount), 0);
    isDone &= TransferFileInt(path(Files::bonusNeed), key(Prefs::bonusNeed), ContrastInfo::initialBonusWordNeed);
    isDone &= TransferFileInt(path(Files::bonusGold), key(Prefs::bonusGold), ContrastInfo::initialBonusReward);
    return isDone;
}

bool TransferGlobalFiles() {
    const auto path = [](std::string_view file) { return GetFilePath(file, SystemLanguage::English); };
    const GameConfig::Game& game = GameConfig::Current().game;
    bool isDone = TransferFileInt(path(Files::gold), Prefs::gold, game.initialGold);
    isDone &= TransferFileInt(path(Files::reset), Prefs::reset, game.initialItem);
    isDone &= TransferFileInt(path(Files::hint), Prefs::hint, game.initialItem);
    isDone &= TransferFileInt(path(Files::magnifier), Prefs::magnifier, game.initialItem);
    isDone &= TransferFileBool(path(Files::music), Prefs::music, 1);
    isDone &= TransferFileBool(path(Files::sound), Prefs::sound, 1);
    isDone &= TransferFileBool(path(Files::ads), Prefs::ads, 0);
    isDone &= TransferFileString(path(Files::dailyReward), Prefs::dailyReward, "");
    return isDone;
}

}  // namespace

void CheckTransferFiles() {
    // The second step runs even when the first has failed, as each has its own flag.
    RunOnce(Prefs::transfer1, TransferFiles1);
    RunOnce(Prefs::transfer2, TransferDailyChallenge);
}

bool TransferFiles1() {
    bool isDone = true;
    for (const LanguageInfo& info : GameConfig::Current().localization.languages) {
        isDone &= TransferLanguageFiles(info.language);
    }
    // The call stands before isDone, so the global files are tried even after a language has
    // failed.
    return TransferGlobalFiles() && isDone;
}

bool TransferFileInt(std::string_view filePath, std::string_view key, int defaultValue) {
    return TransferFile(filePath,
                        [&](std::string_view text) { return SetPrefInt(key, ParseInt(text).value_or(defaultValue)); });
}

bool TransferFileBool(std::string_view filePath, std::string_view key, int defaultValue) {
    return TransferFile(filePath, [&](std::string_view bytes) {
        // The file holds a raw byte, not a digit. Byte 0 or 1 is taken as it is, while an empty
        // file or the character '1', which is byte 49, gives the default.
        const bool isFlag = !bytes.empty() && (bytes[0] == 0 || bytes[0] == 1);
        return SetPrefInt(key, isFlag ? bytes[0] : defaultValue);
    });
}

bool TransferFileString(std::string_view filePath, std::string_view key, std::string_view defaultValue) {
    return TransferFile(filePath,
                        [&](std::string_view text) { return SetPrefString(key, text.empty() ? defaultValue : text); });
}

bool TransferDailyChallenge() {
    const DailyChallengeInfo info = DataManager::LoadDailyChallengeInfo();
    if (info.level == -1 || info.isCompleted || !CheckDailyChallenge(info)) {
        return ClearAllDailyChallengeData(SystemLanguage::Unknown);
    }
    // A failure to clear the other languages does not stop the move, but it keeps the step from
    // being marked as done.
    const bool isCleared = ClearAllDailyChallengeData(info.language);
    return ChangeDailyChallengeLevel(info.language, info) && MoveDailyChallengeData(info.language, info) && isCleared;
}

bool CheckDailyChallenge(const DailyChallengeInfo& info) {
    // Calendar dates are compared, not elapsed time: a challenge from 23:59 is out of date two
    // minutes later.
    return info.time.Date() == Now().Date();
}

bool ClearAllDailyChallengeData(SystemLanguage ignoreLanguage) {
    bool isDone = true;
    for (const LanguageInfo& info : GameConfig::Current().localization.languages) {
        if (info.language != ignoreLanguage) isDone &= DataManager::ClearDailyChallengeData(info.language);
    }
    return isDone;
}

bool ChangeDailyChallengeLevel(SystemLanguage language, const DailyChallengeInfo& info) {
    const std::string levelFile = GetFilePath(Files::gameLevel, language, Directorys::dailyChallenge);
    if (!WriteBytes(levelFile, std::to_string(info.level))) return false;

    MonthCollectInfo month = DataManager::LoadMonthCollect();
    // An earlier month's record may not even have the challenge's day.
    if (month.year != info.time.Year() || month.month != info.time.Month())
        month = {info.time.Year(), info.time.Month()};
    // This drops the levels and the bought marks of every day in all languages, but leaves the
    // collected stars.
    for (auto& day : month.infos) day.challengeLevels.clear();
    // Days count from 1 and the list from 0, so the 15th is infos[14].
    month.infos[info.time.Day() - 1].SetLevel(language, info.level);
    return DataManager::SaveMonthCollect(month);
}

bool MoveDailyChallengeData(SystemLanguage language, const DailyChallengeInfo& info) {
    const std::string dayFolder = Format(Directorys::dailyChallengeData, info.time.Day());
    const std::string source = GetDirectoryPath(Directorys::dailyChallenge, language) + "/";
    const std::string target = GetDirectoryPath(dayFolder, language, Directorys::dailyChallenge) + "/";
    bool isDone = true;
    for (const std::string& name : Disk::List(source)) {
        // Subfolders are passed over. A file that has moved is no longer listed, so a run after a
        // partial move picks up the rest.
        if (Disk::IsFile(source + name)) isDone &= Disk::Move(source + name, target + name);
    }
    return isDone;
}

}  // namespace Quillmoor::TransferFiles
