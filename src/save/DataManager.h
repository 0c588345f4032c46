#pragma once

#include <map>
#include <set>

#include "base/Event.h"
#include "config/GameItemType.h"
#include "config/GameMode.h"
#include "config/GuideType.h"
#include "config/LanguageInfo.h"
#include "rules/GameCore.h"
#include "save/AdjustInfo.h"
#include "save/ContrastInfo.h"
#include "save/DailyChallengeInfo.h"
#include "save/FileManager.h"
#include "save/GameUnlockData.h"
#include "save/MonthCollectInfo.h"

/// One save and one load for everything that outlives the process. Main thread only.
/// A save has taken effect when it returns; a value that is missing or damaged loads as its default.
namespace Quillmoor::DataManager {

// Coins and items

/// Raised whenever one of the three item counts is saved.
inline Event<> UpdateItemCount;

void SaveGold(int gold);
int LoadGold();
/// The shuffle item.
void SaveResetCount(int count);
int LoadResetCount();
void SaveHintCount(int count);
int LoadHintCount();
void SaveMagnifierCount(int count);
int LoadMagnifierCount();
int LoadItemCount(GameItemType type);
void AddItemCount(GameItemType type, int count);
/// Does not stop at 0: check first that enough are owned.
void RemoveItemCount(GameItemType type, int count);
void SaveIsBuyAds(bool flag);
bool LoadIsBuyAds();
void SaveDailyRewardTime(DateTime time);
DateTime LoadDailyRewardTime();

// The bonus meter of the current language

void SaveBonusWordsCount(int count);
int LoadBonusWordsCount();
void SaveBonusNeedCount(int count);
int LoadBonusNeedCount();
void SaveBonusGold(int gold);
int LoadBonusGold();

// Progress

void SaveUnlock(int level, SystemLanguage language, GameMode mode);
int LoadUnlock(SystemLanguage language, GameMode mode);
void SaveIsAllComplete(bool flag, SystemLanguage language, GameMode mode);
bool LoadIsAllComplete(SystemLanguage language, GameMode mode);
/// Both of the above, fitted to a mode of so many chapters and saved again. Its levels are in range.
GameUnlockData LoadUnlockData(SystemLanguage language, GameMode mode, int chapters);
void SaveLevelPresetEnable(int level, SystemLanguage language, GameMode mode);
int LoadLevelPresetEnable(SystemLanguage language, GameMode mode);
void SaveAskMeans(const std::set<std::string>& words, SystemLanguage language, GameMode mode);
std::set<std::string> LoadAskMeans(SystemLanguage language, GameMode mode);
void SaveHintWord(std::string_view word, SystemLanguage language);
std::string LoadHintWord(SystemLanguage language);
bool SaveMonthCollect(const MonthCollectInfo& month);
MonthCollectInfo LoadMonthCollect();

// Settings and themes

void SaveMusic(bool flag);
bool LoadMusic(bool defaultConfig);
void SaveSound(bool flag);
bool LoadSound(bool defaultConfig);
void SaveNotifications(bool flag);
bool LoadNotifications(bool defaultConfig);
void SaveCurrentTheme(int index);
int LoadCurrentTheme(int defaultValue);
void SaveThemeUnlock(const std::vector<bool>& flags);
std::vector<bool> LoadThemeUnlock();

// Guides

void SaveGuideInfo(GuideType guide, GameMode mode);
GuideType LoadGuideInfo(GameMode mode);
void ClearGuideInfo(GameMode mode);
void SaveBonusButtonGuide(bool flag);
bool LoadBonusButtonGuide();
void SaveGameItemEnable(GameItemType type, bool flag);
bool LoadGameItemEnable(GameItemType type);

// The install

void SaveFirstInstallVersion(int versionCode);
int LoadFirstInstallVersion();
/// This and the next save only once.
void DoSaveFirstInstallVersion();
void SaveFirstOpenTime();
DateTime LoadFirstOpenTime();
void SaveUpdateRemindTimes(int times);
int LoadUpdateRemindTimes();
void SaveContrastInfo(const ContrastInfo& info);
std::optional<ContrastInfo> LoadContrastInfo();
void SaveAdjustInfo(const AdjustInfo& info);
std::optional<AdjustInfo> LoadAdjustInfo();
/// Runs the action unless the key exists, and then creates the key.
void DoActionInFirst(std::string_view key, const std::function<void()>& action, SystemLanguage language, GameMode mode);
void DoLogPageLoadingInFirst(const std::function<void()>& action);
void DoLogPageGameInFirst(const std::function<void()>& action);

// Any value under any key

/// What stands for the mode in keys and as a folder; empty for the normal mode.
std::string_view GetModeHead(GameMode mode);
/// The stored key. With the language `Unknown` it is shared by all languages.
std::string Key(std::string_view key, SystemLanguage language, GameMode mode);
void SaveBool(std::string_view key, bool flag);
bool LoadBool(std::string_view key, bool defaultBoolean);

/// As JSON. Include util/Json.h where these two are called.
template <class T>
bool SaveData(std::string_view key, const T& data, SystemLanguage language = SystemLanguage::Unknown,
              GameMode mode = GameMode::Normal) {
    return FileManager::SetPrefString(Key(key, language, mode), ToJsonText(data));
}

template <class T>
T LoadData(std::string_view key, T defaultData, SystemLanguage language = SystemLanguage::Unknown,
           GameMode mode = GameMode::Normal) {
    return FromJsonText<T>(FileManager::GetPrefString(Key(key, language, mode), "")).value_or(std::move(defaultData));
}

// The board in progress, in the folder of the current language, mode and challenge day

std::string GetModeGameDirectory();
std::string GetGameFilePath(std::string_view fileName);
void SaveGameData(const GameCore& board);
std::optional<GameCore> LoadGameData();
void SaveGameLevel(int level);
int LoadGameLevel();
void SaveGameComplete(const std::vector<bool>& flags);
std::optional<std::vector<bool>> LoadGameComplete();
void SaveHintCountSave(int count);
int LoadHintCountSave();
void SaveMagnifiterCountSave(int count);
int LoadMagnifiterCountSave();
void SaveMagnifiterNoSave(int no);
void ClearMagnifiterNoSave();
int LoadMagnifiterNoSave();
void SaveCanvasQuadOffset(float offset);
float LoadCanvasQuadOffset();
/// `isClear` empties the list first.
void SaveListBonusWords(std::vector<std::string>& words, bool isClear);
std::vector<std::string> LoadListBonusWords();
/// Only the cells are saved; they all load as true.
void SaveGoldQuadPoint(const std::map<Point, bool>& cells);
std::map<Point, bool> LoadGoldQuadPoint();

// Other files

std::string GetFilePath(std::string_view fileName, SystemLanguage language, GameMode mode);
/// Saves the current language.
void SaveLanguage();
/// The saved language, else the device's. It may be one that the game does not offer.
SystemLanguage LoadLanguage();
void SaveDailyChallengeInfo(const DailyChallengeInfo& info);
DailyChallengeInfo LoadDailyChallengeInfo();
void SaveFirstEnterLevel(int value, GameMode mode);
bool IsFirstEnterLevel(int value, GameMode mode);
bool ClearDailyChallengeData(SystemLanguage language);
void ClearAllDailyChallengeData(const std::vector<LanguageInfo>& languageInfos);

// Packaged levels

/// The enciphered level list.
std::string LoadGameLevelData(SystemLanguage language, GameMode mode);
/// Nothing for the many levels that have none.
std::optional<GameCore> LoadLevelPreset(std::string_view path);

}  // namespace Quillmoor::DataManager
