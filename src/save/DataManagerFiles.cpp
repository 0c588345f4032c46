#include <algorithm>

#include "base/Disk.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "device/Device.h"
#include "save/DataManager.h"
#include "save/SaveContext.h"
#include "util/Json.h"

namespace Quillmoor::DataManager {
namespace {

using namespace FileManager;

/// Files that all languages share lie where the English ones do: in the data folder itself.
constexpr SystemLanguage anyLanguage = SystemLanguage::English;

void WriteBoardFile(std::string_view fileName, std::string_view bytes) {
    WriteBytes(GetGameFilePath(fileName), bytes);
}

std::string ReadBoardFile(std::string_view fileName) {
    return Disk::Read(GetGameFilePath(fileName)).value_or("");
}

int ReadBoardNumber(std::string_view fileName, int defaultValue) {
    return ParseInt(ReadBoardFile(fileName)).value_or(defaultValue);
}

bool IsPlainText(std::string_view text) {
    return std::ranges::none_of(ToUtf16(text), [](char16_t unit) { return unit < u' ' || unit == u'\uFFFD'; });
}

}  // namespace

std::string GetModeGameDirectory() {
    const GameMode mode = SaveContext::Current().mode();
    if (mode != GameMode::DailyChallenge) return std::string(GetModeHead(mode));
    const int day = SaveContext::Current().dailyChallengeDay();
    return fmt::format("{}/{}", GetModeHead(mode), Format(Directorys::dailyChallengeData, day));
}

std::string GetGameFilePath(std::string_view fileName) {
    return FileManager::GetFilePath(fileName, SaveContext::Current().language(), GetModeGameDirectory());
}

void SaveGameData(const GameCore& board) {
    WriteBoardFile(Files::gameData, board.ToJson());
}

std::optional<GameCore> LoadGameData() {
    return GameCore::FromJson(ReadBoardFile(Files::gameData));
}

void SaveGameLevel(int level) {
    WriteBoardFile(Files::gameLevel, std::to_string(level));
}

int LoadGameLevel() {
    return ReadBoardNumber(Files::gameLevel, -1);
}

void SaveGameComplete(const std::vector<bool>& flags) {
    WriteBoardFile(Files::gameComplete, std::string(flags.begin(), flags.end()));
}

std::optional<std::vector<bool>> LoadGameComplete() {
    const std::string bytes = ReadBoardFile(Files::gameComplete);
    if (bytes.empty() || std::ranges::any_of(bytes, [](unsigned char byte) { return byte > 1; })) return {};
    return std::vector<bool>(bytes.begin(), bytes.end());
}

void SaveHintCountSave(int count) {
    WriteBoardFile(Files::hintCount, std::to_string(count));
}

int LoadHintCountSave() {
    return ReadBoardNumber(Files::hintCount, 0);
}

void SaveMagnifiterCountSave(int count) {
    WriteBoardFile(Files::magnifiterCount, std::to_string(count));
}

int LoadMagnifiterCountSave() {
    return ReadBoardNumber(Files::magnifiterCount, 0);
}

void SaveMagnifiterNoSave(int no) {
    WriteBoardFile(Files::magnifiterNo, no == -1 ? "" : std::to_string(no));
}

void ClearMagnifiterNoSave() {
    SaveMagnifiterNoSave(-1);
}

int LoadMagnifiterNoSave() {
    return ReadBoardNumber(Files::magnifiterNo, -1);
}

void SaveCanvasQuadOffset(float offset) {
    WriteBoardFile(Files::canvasOffset, fmt::format("{}", offset));
}

float LoadCanvasQuadOffset() {
    return ParseFloat(ReadBoardFile(Files::canvasOffset)).value_or(0);
}

void SaveListBonusWords(std::vector<std::string>& words, bool isClear) {
    if (isClear) words.clear();
    WriteBoardFile(Files::bonusWords, Join(words, " "));
}

std::vector<std::string> LoadListBonusWords() {
    const std::string text = ReadBoardFile(Files::bonusWords);
    if (text.empty() || !IsPlainText(text)) return {};
    const auto words = Split(text, " ");
    return {words.begin(), words.end()};
}

void SaveGoldQuadPoint(const std::map<Point, bool>& cells) {
    std::vector<std::string> texts;
    for (const auto& [cell, isGold] : cells) texts.push_back(cell.ToString());
    SaveFile(Files::goldQuadPoint, texts, SaveContext::Current().language(), GetModeGameDirectory());
}

std::map<Point, bool> LoadGoldQuadPoint() {
    const auto texts = LoadFile<std::vector<std::string>>(Files::goldQuadPoint, {}, SaveContext::Current().language(),
                                                          GetModeGameDirectory());
    std::map<Point, bool> cells;
    for (const std::string& text : texts) {
        if (const auto cell = Point::Parse(text)) cells[*cell] = true;
    }
    return cells;
}

std::string GetFilePath(std::string_view fileName, SystemLanguage language, GameMode mode) {
    return FileManager::GetFilePath(fileName, language, GetModeHead(mode));
}

void SaveLanguage() {
    WriteBytes(GetFilePath(Files::language, anyLanguage, GameMode::Normal),
               ToString(SaveContext::Current().language()));
}

SystemLanguage LoadLanguage() {
    const std::string path = GetFilePath(Files::language, anyLanguage, GameMode::Normal);
    // Coins without a language file: this player began before there was anything but English.
    if (HasPref(Prefs::gold) && !Disk::IsFile(path)) return SystemLanguage::English;
    if (const auto saved = ParseEnum<SystemLanguage>(Trim(ReadOrCreate(path)))) return *saved;
    return ParseEnum<SystemLanguage>(Device::Current().systemLanguage).value_or(SystemLanguage::Unknown);
}

void SaveDailyChallengeInfo(const DailyChallengeInfo& info) {
    SaveFile(Files::challengeInfo, info, anyLanguage);
}

DailyChallengeInfo LoadDailyChallengeInfo() {
    return LoadFile(Files::challengeInfo, DailyChallengeInfo::GetDefaultValue(), anyLanguage);
}

void SaveFirstEnterLevel(int value, GameMode mode) {
    CreateFile(Format(Files::firstLevel, value), anyLanguage, GetModeHead(mode));
}

bool IsFirstEnterLevel(int value, GameMode mode) {
    return !ExistsFile(Format(Files::firstLevel, value), anyLanguage, GetModeHead(mode));
}

bool ClearDailyChallengeData(SystemLanguage language) {
    return Disk::Remove(GetDirectoryPath(Directorys::dailyChallenge, language));
}

void ClearAllDailyChallengeData(const std::vector<LanguageInfo>& languageInfos) {
    for (const LanguageInfo& info : languageInfos) ClearDailyChallengeData(info.language);
}

std::string LoadGameLevelData(SystemLanguage language, GameMode mode) {
    return LoadResourceToBytes(ResourcePath(Resource::levels, mode), language);
}

std::optional<GameCore> LoadLevelPreset(std::string_view path) {
    if (!Resources::Exists(path)) return {};
    return GameCore::FromJson(LoadResource<std::string>(path).value_or(""));
}

}  // namespace Quillmoor::DataManager
