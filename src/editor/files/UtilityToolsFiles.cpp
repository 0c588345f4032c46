/*
 * Builds the paths of presets, pictures, word positions and level lists below one data folder, and
 * reads and writes the files there. Most reads go through Load, which passes the bytes to a
 * decoder and reports a file that the decoder rejects; writes end in Save, which reports a failed
 * write. Clue names are checked before they become part of a path. LoadDatas collects one entry
 * per language from the level folder, and SaveDatas writes such entries back as text.
 * SetDataFolder has to run before any path is built, since each one is put together from the
 * folder at the time of the call.
 */
#include <filesystem>

#include "base/Disk.h"
#include "base/LogManager.h"
#include "base/PerLaunch.h"
#include "base/Unicode.h"
#include "content/LevelDataParse.h"
#include "editor/files/UtilityTools.h"
#include "engine/assets/Resources.h"

namespace Quillmoor::LevelEditor::UtilityTools {
namespace {

constexpr int jpgQuality = 75;

PerLaunch<std::string> dataFolder;

/// The message log is narrow, so it names a file without its folder.
void Report(std::string_view path, std::string_view what) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
    // shown. "Levels\Normal\English.txt" is shown as "English.txt".
    LogManager::Log(fmt::format("{} {}.", path.substr(path.find_last_of("\\/") + 1), what));
}

bool Save(const std::string& path, std::string_view bytes) {
    const bool saved = Disk::Write(path, bytes);
    if (!saved) Report(path, "could not be saved");
    return saved;
}

// An empty result from the encoder means failure. Nothing is written then, so a picture already at
// this path stays as it is.
bool SaveJpg(const std::string& path, const Bitmap& texture) {
    const std::string bytes = EncodeJpg(texture, jpgQuality);
    if (bytes.empty()) Report(path, "could not be encoded");
    return !bytes.empty() && Save(path, bytes);
}

/// Nothing for a missing file, and nothing but a report for one that `decode` makes no sense of.
template <class Decode>
auto Load(const std::string& path, Decode decode) -> decltype(decode("")) {
    // A missing file is an ordinary answer and gets no line in the log. One that exists but cannot
    // be read goes to the decoder as empty text.
    if (!Disk::IsFile(path)) return {};
    auto value = decode(Disk::Read(path).value_or(""));
    if (!value) Report(path, "could not be read");
    return value;
}

std::string PicturePath(const std::string& name, std::string_view extension) {
    return Disk::IsPlainName(name) ? fmt::format("{}\\{}{}", GetPictureDirectoryPath(), name, extension) : "";
}

// Callers ask this before they build a path, so that a refused name is logged and ends the work
// there, instead of going on with the empty path from PicturePath.
bool AcceptsClue(const std::string& name) {
    const bool isPlain = Disk::IsPlainName(name);
    if (!isPlain) LogManager::Log(fmt::format("The clue '{}' is refused: it is no plain file name.", name));
    return isPlain;
}

// Texts are optional: a missing, unreadable or malformed resource gives an empty Localization,
// without a report, and the levels still load.
Localization LoadTexts(SystemLanguage language) {
    const std::string path = fmt::format("Localizations/{}", language);
    if (!Resources::Exists(path)) return {};
    return Localization::FromJson(Resources::LoadBytes(path).value_or("")).value_or(Localization());
}

// An entry comes back in every case. After a failed read it has the texts but no levels, and after
// a malformed line it keeps what the parser did store.
LanguageData LoadLanguage(SystemLanguage language, const std::string& path, bool readIndex) {
    LanguageData data{.language = language, .texts = LoadTexts(language)};
    const auto bytes = Disk::Read(path);
    if (!bytes) {
        Report(path, "could not be read");
    } else if (!LevelDataParse::WordsStringParse(*bytes, data.levels.tips, data.levels.levelWords, false, true,
                                                 readIndex)) {
        Report(path, "has a malformed line, which is skipped");
    }
    return data;
}

}  // namespace

void SetDataFolder(std::string folder) {
    *dataFolder = std::move(folder);
}

bool CheckDirectory(const std::string& path) {
    const bool exists = Disk::CreateFolder(path);
    if (!exists) Report(path, "could not be created");
    return exists;
}

std::string GetPresetDirectoryPath(SystemLanguage language, GameMode mode) {
    return fmt::format("{}\\Presets\\{}\\{}", *dataFolder, language, mode);
}

std::string GetPresetFilePath(SystemLanguage language, GameMode mode, int level) {
    return fmt::format("{}\\Level_{}.json", GetPresetDirectoryPath(language, mode), level);
}

bool SaveGameData(SystemLanguage language, GameMode mode, int level, const GameCore& board) {
    return Save(GetPresetFilePath(language, mode, level), board.ToJson());
}

std::optional<GameCore> LoadGameData(SystemLanguage language, GameMode mode, int level) {
    return Load(GetPresetFilePath(language, mode, level), [](std::string_view json) {
        // Both sides must lie between 1 and largestBoardSide: 1 and 40 pass, 0 and 41 do not. The
        // unchecked parser lets unfinished boards through, so the size is tested here; clearing
        // the board makes Load report the file as unreadable.
        const auto isSensible = [](int side) { return side >= 1 && side <= largestBoardSide; };
        auto board = GameCore::FromJsonUnchecked(json);
        if (board && !(isSensible(board->dataWidth) && isSensible(board->dataHeight))) board.reset();
        return board;
    });
}

std::string GetPictureDirectoryPath() {
    return *dataFolder + "\\Pictures";
}

std::string GetPictureFilePath(const std::string& name) {
    return PicturePath(name, ".jpg");
}

std::string GetPictureDataFilePath(const std::string& name) {
    return PicturePath(name, ".json");
}

bool SavePicture(const Bitmap& texture, const std::string& name) {
    return AcceptsClue(name) && SaveJpg(GetPictureFilePath(name), texture);
}

std::optional<Bitmap> LoadPicture(const std::string& name) {
    return AcceptsClue(name) ? LoadPictureFromFile(GetPictureFilePath(name)) : std::nullopt;
}

std::optional<Bitmap> LoadPictureFromFile(const std::string& path) {
    return Load(path, DecodeImage);
}

bool PictureExists(const std::string& name) {
    return Disk::IsFile(GetPictureFilePath(name));
}

bool SavePictureDataMap(const std::string& name, const PictureDataMap& map) {
    if (!AcceptsClue(name)) return false;
    const std::string path = GetPictureDataFilePath(name);
    // Only a file that already exists has to parse; a new name goes straight to Save. The caller's
    // map replaces the old content as a whole, and nothing is merged.
    if (Disk::IsFile(path) && !PictureDataMap::FromJson(Disk::Read(path).value_or(""))) {
        Report(path, "is not overwritten: mend or remove it first");
        return false;
    }
    return Save(path, map.ToJson());
}

std::optional<PictureDataMap> LoadPictureDataMap(const std::string& name) {
    return Load(GetPictureDataFilePath(name), PictureDataMap::FromJson);
}

void ConvertPictureToJPG(const std::string& directoryPath) {
    for (const std::filesystem::path name : Disk::List(directoryPath)) {
        const std::string extension = ToLower(name.extension().string());
        // A backslash in a name would be read as a separator.
        if ((extension != ".png" && extension != ".jpeg") || name.string().find('\\') != std::string::npos) continue;
        const std::string source = directoryPath + "\\" + name.string();
        const auto texture = LoadPictureFromFile(source);
        // The source is removed only after the JPG has been written. A picture that fails to
        // decode, encode or save keeps its source, and the loop goes on with the next one.
        if (!texture || !SaveJpg(directoryPath + "\\" + name.stem().string() + ".jpg", *texture)) continue;
        if (!Disk::Remove(source)) Report(source, "could not be removed");
    }
}

std::string GetLevelDirectoryPath(GameMode mode) {
    return fmt::format("{}\\Levels\\{}", *dataFolder, mode);
}

std::string GetLevelFilePath(SystemLanguage language, GameMode mode) {
    return fmt::format("{}\\{}.txt", GetLevelDirectoryPath(mode), language);
}

GameDatas LoadDatas(GameMode mode, bool readIndex) {
    GameDatas datas;
    const std::string folder = GetLevelDirectoryPath(mode);
    // The folder is asked for before it is listed, so a mode without level lists gets one to put
    // them in.
    CheckDirectory(folder);
    for (const std::string& name : Disk::List(folder)) {
        const std::string path = folder + "\\" + name;
        if (!name.ends_with(".txt") || !Disk::IsFile(path)) continue;
        // The language is the part before the first dot, so "English.old.txt" also counts as
        // English. Unknown is a valid member of the enum and parses, hence the separate test for
        // it.
        const auto language = ParseEnum<SystemLanguage>(name.substr(0, name.find('.')));
        if (!language || language == SystemLanguage::Unknown) {
            Report(path, "is skipped: its name is no language");
            continue;
        }
        // "English.txt" wins over a copy such as "English.old.txt".
        const std::string proper = GetLevelFilePath(*language, mode);
        // Two tests are needed because the order of the listing is not relied on. The second turns
        // a copy away even when it is listed before the proper file; the first settles the case of
        // several copies and no proper file, where the first one listed is used.
        const bool isTaken = std::ranges::find(datas, *language, &LanguageData::language) != datas.end();
        if (isTaken || (path != proper && Disk::IsFile(proper))) {
            Report(path, "is skipped: its language has another file");
        } else {
            datas.push_back(LoadLanguage(*language, path, readIndex));
        }
    }
    return datas;
}

bool SaveDatas(const GameDatas& datas) {
    bool savedAll = true;
    for (const auto& [language, levels, texts] : datas) {
        // The &= operator evaluates its right side even when savedAll is already false, so one
        // failed language does not keep the rest from being saved. With && they would be skipped.
        savedAll &= Save(GetLevelFilePath(language, GameMode::Normal),
                         LevelDataParse::ConvertToText(levels.tips, levels.levelWords, false, true));
    }
    return savedAll;
}

}  // namespace Quillmoor::LevelEditor::UtilityTools
