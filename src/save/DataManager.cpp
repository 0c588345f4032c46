/*
 * Stores settings, progress and counters as preferences, pairing most saves with a load that
 * supplies a default. Simple values go straight to the preference functions, times use a fixed
 * text form, and structured values pass through JSON. Key adds language and mode where a value
 * depends on them, and the bonus values take the current language instead. Some functions do more
 * than one step: LoadUnlockData writes back what it has checked, and DoActionInFirst uses the
 * presence of a key as its marker.
 */
#include "save/DataManager.h"

#include <algorithm>
#include <cstdio>

#include "base/Sources.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "save/SaveContext.h"
#include "util/Json.h"
#include "util/PlatformUtility.h"

namespace Quillmoor::DataManager {
namespace {

using namespace FileManager;

/// Both in the order of `GameItemType`.
constexpr void (*SaveItems[])(int) = {SaveMagnifierCount, SaveHintCount, SaveResetCount};
// The enum's value is the index into both tables, so a new item type needs an entry in each at its
// own position.
constexpr int (*LoadItems[])() = {LoadMagnifierCount, LoadHintCount, LoadResetCount};

// The language is looked up at every call, so after a change of language the same functions reach
// another set of values.
std::string CurrentLanguageKey(std::string_view key) {
    return GetPrefKey(key, SaveContext::Current().language());
}

// The month comes first: 7 March 2024 at 9:05 is stored as "03/07/2024 09:05:00". LoadTime depends
// on this layout.
void SaveTime(std::string_view key, DateTime time) {
    SetPrefString(key, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(),
                                   time.Hour(), time.Minute(), time.Second()));
}

DateTime LoadTime(std::string_view key) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char excess = 0;
    // The last field is there to catch leftovers. A well-formed text fills 6 fields, one with an
    // extra character at the end fills 7, and a missing or broken one fills fewer, so anything but
    // 6 gives the default time.
    const int fields = std::sscanf(GetPrefString(key, "").c_str(), "%2d/%2d/%4d %2d:%2d:%2d %c", &month, &day, &year,
                                   &hour, &minute, &second, &excess);
    if (fields != 6) return {};
    return DateTime::Checked(year, month, day, hour, minute, second).value_or(DateTime());
}

}  // namespace

void SaveGold(int gold) {
    SetPrefInt(Prefs::gold, gold);
}

// The configured amount applies until gold is first saved, so a changed configuration still
// reaches players without a stored value.
int LoadGold() {
    return GetPrefInt(Prefs::gold, GameConfig::Current().game.initialGold);
}

void SaveResetCount(int count) {
    SetPrefInt(Prefs::reset, count);
    // Raised after the store, so a listener that loads the count gets the new one.
    UpdateItemCount.Raise();
}

int LoadResetCount() {
    return GetPrefInt(Prefs::reset, GameConfig::Current().game.initialItem);
}

void SaveHintCount(int count) {
    SetPrefInt(Prefs::hint, count);
    UpdateItemCount.Raise();
}

int LoadHintCount() {
    return GetPrefInt(Prefs::hint, GameConfig::Current().game.initialItem);
}

void SaveMagnifierCount(int count) {
    SetPrefInt(Prefs::magnifier, count);
    UpdateItemCount.Raise();
}

int LoadMagnifierCount() {
    return GetPrefInt(Prefs::magnifier, GameConfig::Current().game.initialItem);
}

int LoadItemCount(GameItemType type) {
    return LoadItems[static_cast<int>(type)]();
}

// Adding 2 to 3 stores 5 and raises UpdateItemCount through the save function. If nothing was
// stored yet, the configured initial count is the starting point and becomes part of the stored
// number.
void AddItemCount(GameItemType type, int count) {
    SaveItems[static_cast<int>(type)](LoadItemCount(type) + count);
}

void RemoveItemCount(GameItemType type, int count) {
    AddItemCount(type, -count);
}

void SaveIsBuyAds(bool flag) {
    SaveBool(Prefs::ads, flag);
}

bool LoadIsBuyAds() {
    return LoadBool(Prefs::ads, false);
}

void SaveDailyRewardTime(DateTime time) {
    SaveTime(Prefs::dailyReward, time);
}

DateTime LoadDailyRewardTime() {
    return LoadTime(Prefs::dailyReward);
}

void SaveBonusWordsCount(int count) {
    SetPrefInt(CurrentLanguageKey(Prefs::bonusCount), count);
}

int LoadBonusWordsCount() {
    return GetPrefInt(CurrentLanguageKey(Prefs::bonusCount), 0);
}

void SaveBonusNeedCount(int count) {
    SetPrefInt(CurrentLanguageKey(Prefs::bonusNeed), count);
}

// The starting need, like the starting reward in LoadBonusGold, applies separately to each
// language that has nothing saved.
int LoadBonusNeedCount() {
    return GetPrefInt(CurrentLanguageKey(Prefs::bonusNeed), ContrastInfo::initialBonusWordNeed);
}

void SaveBonusGold(int gold) {
    SetPrefInt(CurrentLanguageKey(Prefs::bonusGold), gold);
}

int LoadBonusGold() {
    return GetPrefInt(CurrentLanguageKey(Prefs::bonusGold), ContrastInfo::initialBonusReward);
}

void SaveUnlock(int level, SystemLanguage language, GameMode mode) {
    SetPrefInt(Key(Prefs::unlock, language, mode), level);
}

int LoadUnlock(SystemLanguage language, GameMode mode) {
    return GetPrefInt(Key(Prefs::unlock, language, mode), 0);
}

void SaveIsAllComplete(bool flag, SystemLanguage language, GameMode mode) {
    SaveBool(Key(Prefs::complete, language, mode), flag);
}

bool LoadIsAllComplete(SystemLanguage language, GameMode mode) {
    return LoadBool(Key(Prefs::complete, language, mode), false);
}

GameUnlockData LoadUnlockData(SystemLanguage language, GameMode mode, int chapters) {
    // A mode without levels in this language keeps what is saved, for the day when it has some.
    if (chapters <= 0) return {};
    // Levels count from 0 across chapters: if a chapter held 10 levels, 2 chapters would end at
    // level 19.
    const int lastLevel = chapters * LanguageInfo::levelsPerChapter - 1;
    auto data =
        GameUnlockData::LevelCompleteCheck(lastLevel, LoadUnlock(language, mode), LoadIsAllComplete(language, mode));
    // The result of the check is stored before the clamping below, which changes only the returned
    // copy.
    SaveUnlock(data.unlock, language, mode);
    SaveIsAllComplete(data.isAllComplete, language, mode);

    // Both numbers index the level list, whatever the store holds.
    for (int* index : {&data.level, &data.unlock}) *index = std::max(0, std::min(*index, lastLevel));
    return data;
}

void SaveLevelPresetEnable(int level, SystemLanguage language, GameMode mode) {
    SetPrefInt(Key(Prefs::levelPresetEnable, language, mode), level);
}

// The fallback is -1 and not 0, because 0 is the first level.
int LoadLevelPresetEnable(SystemLanguage language, GameMode mode) {
    return GetPrefInt(Key(Prefs::levelPresetEnable, language, mode), -1);
}

void SaveAskMeans(const std::set<std::string>& words, SystemLanguage language, GameMode mode) {
    SaveData(Prefs::askMeans, words, language, mode);
}

std::set<std::string> LoadAskMeans(SystemLanguage language, GameMode mode) {
    return LoadData<std::set<std::string>>(Prefs::askMeans, {}, language, mode);
}

void SaveHintWord(std::string_view word, SystemLanguage language) {
    SetPrefString(Prefs::hintWord, word, language);
}

std::string LoadHintWord(SystemLanguage language) {
    return GetPrefString(Prefs::hintWord, "", language);
}

// Passes on the result of the store, which the other saves through SaveData in these functions
// drop.
bool SaveMonthCollect(const MonthCollectInfo& month) {
    return SaveData(Prefs::monthCollect, month);
}

MonthCollectInfo LoadMonthCollect() {
    return LoadData(Prefs::monthCollect, MonthCollectInfo::Default());
}

void SaveMusic(bool flag) {
    SaveBool(Prefs::music, flag);
}

// The caller's default counts only until a choice is saved. The sound and notification settings
// work the same way.
bool LoadMusic(bool defaultConfig) {
    return LoadBool(Prefs::music, defaultConfig);
}

void SaveSound(bool flag) {
    SaveBool(Prefs::sound, flag);
}

bool LoadSound(bool defaultConfig) {
    return LoadBool(Prefs::sound, defaultConfig);
}

void SaveNotifications(bool flag) {
    SaveBool(Prefs::notifications, flag);
}

bool LoadNotifications(bool defaultConfig) {
    return LoadBool(Prefs::notifications, defaultConfig);
}

void SaveCurrentTheme(int index) {
    SetPrefInt(Prefs::currentTheme, index);
}

int LoadCurrentTheme(int defaultValue) {
    return GetPrefInt(Prefs::currentTheme, defaultValue);
}

void SaveThemeUnlock(const std::vector<bool>& flags) {
    SaveData(Prefs::themeUnlock, flags);
}

// With nothing stored, the list has a single true entry, so the first theme starts unlocked.
std::vector<bool> LoadThemeUnlock() {
    return LoadData(Prefs::themeUnlock, std::vector<bool>{true});
}

// The guide is stored by name, so reordering the enum does not change what a saved value means,
// but renaming an entry does. The mode's head keeps the guides of different modes apart.
void SaveGuideInfo(GuideType guide, GameMode mode) {
    SetPrefString(Prefs::guideInfo, ToString(guide), GetModeHead(mode));
}

GuideType LoadGuideInfo(GameMode mode) {
    // Both a missing value and a name that no longer parses end as None.
    return ParseEnum<GuideType>(GetPrefString(Prefs::guideInfo, "None", GetModeHead(mode))).value_or(GuideType::None);
}

void ClearGuideInfo(GameMode mode) {
    DeletePref(Prefs::guideInfo, GetModeHead(mode));
}

void SaveBonusButtonGuide(bool flag) {
    SaveBool(Prefs::bonusButtonGuide, flag);
}

bool LoadBonusButtonGuide() {
    return LoadBool(Prefs::bonusButtonGuide, false);
}

// The type is formatted into the key, which gives every item its own flag.
void SaveGameItemEnable(GameItemType type, bool flag) {
    SaveBool(Format(Prefs::gameItemEnable, type), flag);
}

bool LoadGameItemEnable(GameItemType type) {
    return LoadBool(Format(Prefs::gameItemEnable, type), false);
}

void SaveFirstInstallVersion(int versionCode) {
    SetPrefInt(Prefs::firstInstallVersion, versionCode);
}

int LoadFirstInstallVersion() {
    return GetPrefInt(Prefs::firstInstallVersion, 0);
}

void DoSaveFirstInstallVersion() {
    // The test asks for the key and not its value, so a stored 0 also counts as saved, although
    // LoadFirstInstallVersion returns 0 for a missing key too.
    if (!HasPref(Prefs::firstInstallVersion)) SaveFirstInstallVersion(PlatformUtility::VersionCode());
}

void SaveFirstOpenTime() {
    if (!HasPref(Prefs::firstOpen)) SaveTime(Prefs::firstOpen, Now());
}

DateTime LoadFirstOpenTime() {
    return LoadTime(Prefs::firstOpen);
}

void SaveUpdateRemindTimes(int times) {
    SetPrefInt(Prefs::updateRemindTimes, times);
}

int LoadUpdateRemindTimes() {
    return GetPrefInt(Prefs::updateRemindTimes, 0);
}

void SaveContrastInfo(const ContrastInfo& info) {
    SaveData(Prefs::userContrastInfo, info);
}

// Returns an optional and no default, so the caller can tell that there is no usable record and
// make one. LoadAdjustInfo follows the same pattern.
std::optional<ContrastInfo> LoadContrastInfo() {
    return FromJsonText<ContrastInfo>(GetPrefString(Prefs::userContrastInfo, ""));
}

void SaveAdjustInfo(const AdjustInfo& info) {
    SaveData(Prefs::adjustInfo, info);
}

std::optional<AdjustInfo> LoadAdjustInfo() {
    return FromJsonText<AdjustInfo>(GetPrefString(Prefs::adjustInfo, ""));
}

// Language and mode are part of the marker, so the action runs once for each combination passed
// in.
void DoActionInFirst(std::string_view key, const std::function<void()>& action, SystemLanguage language,
                     GameMode mode) {
    const std::string marker = Key(key, language, mode);
    if (HasPref(marker)) return;
    if (action) action();
    // Only the presence of the key counts. It is set after the action, so an action that throws
    // will run again next time, while an empty function still uses up the first time.
    SetPrefString(marker, "");
}

void DoLogPageLoadingInFirst(const std::function<void()>& action) {
    // Unknown keeps the language out of the key, so this happens once for all languages together.
    DoActionInFirst(Prefs::firstPageLoading, action, SystemLanguage::Unknown, GameMode::Normal);
}

void DoLogPageGameInFirst(const std::function<void()>& action) {
    DoActionInFirst(Prefs::firstPageGame, action, SystemLanguage::Unknown, GameMode::Normal);
}

// These heads are part of stored keys, so changing one would cut off the values already saved
// under it.
std::string_view GetModeHead(GameMode mode) {
    switch (mode) {
        case GameMode::Bible: return Directorys::bibleMode;
        case GameMode::DailyChallenge: return Directorys::dailyChallenge;
        default: return "";
    }
}

// A save and its load must pass the same language and mode, or they address different keys.
std::string Key(std::string_view key, SystemLanguage language, GameMode mode) {
    return language == SystemLanguage::Unknown ? GetPrefKey(key, GetModeHead(mode))
                                               : GetPrefKey(key, language, GetModeHead(mode));
}

void SaveBool(std::string_view key, bool flag) {
    SetPrefInt(key, flag);
}

// Only a stored 1 is true; any other number, such as 2 or -1, loads as false. The default becomes
// 0 or 1 on its way through.
bool LoadBool(std::string_view key, bool defaultBoolean) {
    return GetPrefInt(key, defaultBoolean) == 1;
}

}  // namespace Quillmoor::DataManager
