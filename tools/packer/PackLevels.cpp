/*
 * Checks the level lists, the word positions on pictures and the board presets against each other,
 * and adds them to the package. Each list is parsed once, and its levels then serve both the
 * packaged text and the check of the presets. Faults are recorded with file and line while the
 * checking goes on.
 */
#include <algorithm>

#include "base/Disk.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "config/GameMode.h"
#include "content/LevelDataParse.h"
#include "content/PictureData.h"
#include "content/SafetyUtils.h"
#include "packer/Images.h"
#include "packer/Steps.h"
#include "rules/GameCore.h"
#include "util/WholeWords.h"

namespace Quillmoor::Packer {
namespace {

using LevelDataParse::Level;

std::string Enciphered(std::string_view text) {
    return SafetyUtils::Encrypt(text, SafetyUtils::SecretKey);
}

/// Whether the board is a fresh one of exactly these words, under these numbers.
bool IsBoardOf(const GameCore& board, std::vector<Word> words) {
    // Upper-cases its own copy of the level's words, so the case used in the list does not matter.
    // The order does not matter either, but a missing, extra or repeated word does.
    for (Word& word : words) word.word = ToUpper(word.word);
    return std::ranges::is_permutation(board.words, words) && std::ranges::is_permutation(board.wordsCount, words);
}

// Carries the positions from the pictures to the level checks, so PackPictures must run before
// PackLanguage. It refers to the caller's package, which has to outlive it.
class LevelPacker {
public:
    LevelPacker(Path folder, Package& package) : folder(std::move(folder)), package(package) {}

    void PackPictures() {
        for (const Path& file : FilesBelow(folder / "Pictures")) {
            const std::string name = file.stem();
            if (file.extension() == ".jpg") {
                package.Add("Pictures/Image/" + name + ".webp", file, JpgToWebP);
            } else if (file.extension() == ".json") {
                PackPositions(file, name);
            }
        }
    }

    void PackLanguage(SystemLanguage language, GameMode mode, int chapters) {
        const Path name = fmt::format("Levels/{}/{}.txt", mode, language);
        // An unreadable list goes on as the fallback text; if it yields too few levels for the
        // configured chapters, ReadLevels reports that.
        const std::string text = Disk::Read((folder / name).string()).value_or("");
        const std::vector<Level> levels = ReadLevels(folder / name, text, language, mode, chapters);
        // A Bible list is packaged as it was read, but enciphered, while a Normal list is written
        // anew from its parsed levels. A list without levels gets no entry.
        if (!levels.empty()) package.Add(name, mode == GameMode::Bible ? Enciphered(text) : NormalList(levels));
        PackPresets(language, mode, levels);
    }

private:
    struct Place {
        // A reference, so a Place must not outlive the path it was made from.
        const Path& file;
        int line;
    };

    template <class... Args>
    void Fault(Place place, fmt::format_string<Args...> format, Args&&... args) {
        package.Fault(place.file, place.line, fmt::format(format, std::forward<Args>(args)...));
    }

    void PackPositions(const Path& file, const std::string& name) {
        auto map = PictureDataMap::FromJson(ReadFile(file));
        if (!map) return Fault({file, 1}, "the word positions are malformed");
        package.Add("Pictures/Data/" + name + ".txt", Enciphered(map->ToJson()));
        // Moved only after ToJson has used it above. The key is the file's stem, which is what a
        // level's tip names.
        positions[name] = std::move(*map);
    }

    std::vector<Level> ReadLevels(const Path& file, std::string_view text, SystemLanguage language, GameMode mode,
                                  int chapters) {
        std::vector<Level> levels;
        Place place{file, 0};
        for (std::string_view line : Split(text, "\n")) {
            ++place.line;
            // Removed before the test for an empty line, so that a blank line with a Windows
            // ending is skipped as well.
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.empty()) continue;
            const auto level = mode == GameMode::Bible ? LevelDataParse::ParseBibleLine(line)
                                                       : LevelDataParse::ParseNormalLine(line, true, false);
            if (level) {
                CheckLevel(place, *level, language, mode);
            } else {
                Fault(place, "the level is malformed");
            }
            levels.push_back(level.value_or(Level()));
        }
        // Malformed levels count here too, so a bad line is not reported a second time as a
        // missing level.
        const int needed = chapters * LanguageInfo::levelsPerChapter;
        if (std::ssize(levels) < needed) {
            Fault(place, "{} levels, but the configured chapters need {}", levels.size(), needed);
        }
        return levels;
    }

    void CheckLevel(Place place, const Level& level, SystemLanguage language, GameMode mode) {
        // The tip becomes part of a path, so it must be a plain name before the picture is looked
        // for.
        if (!Disk::IsPlainName(level.tip) || !exists(folder / "Pictures" / (level.tip + ".jpg"))) {
            Fault(place, "there is no picture \"{}\"", level.tip);
        }
        for (const Word& word : level.words) {
            const std::string text = ToUtf8(word.word);
            // In a Bible level the word must stand in the verse as a whole word in the same case.
            // In a Normal level it is looked up in upper case, and a picture without positions
            // gets an empty entry here, so each of the level's words is faulted.
            if (mode == GameMode::Bible) {
                if (!ExtensionMethods::FindWord(level.verse, text)) Fault(place, "{} is not in its verse", text);
            } else if (!positions[level.tip].datas[language].wordDatas.contains(ToUpper(text))) {
                Fault(place, "{} has no position on the picture \"{}\"", text, level.tip);
            }
        }
    }

    // Entry i of the tips belongs to entry i of the word lists. Blank lines and line endings of
    // the source do not survive this.
    static std::string NormalList(const std::vector<Level>& levels) {
        GameLevelData data;
        for (const Level& level : levels) {
            data.tips.push_back(level.tip);
            data.levelWords.push_back(level.words);
        }
        return LevelDataParse::ConvertToText(data.tips, data.levelWords, true, false);
    }

    void PackPresets(SystemLanguage language, GameMode mode, const std::vector<Level>& levels) {
        const Path subfolder = fmt::format("{}/{}", language, mode);
        for (const Path& file : FilesBelow(folder / "Presets" / subfolder)) {
            if (file.extension() != ".json") continue;
            // "Level_12" gives 12; a name that leaves no number gives -1, which fails the check
            // below.
            const int index = ParseInt(ReplaceAll(file.stem().string(), "Level_", "")).value_or(-1);
            const auto board = GameCore::FromJson(ReadFile(file));
            // The name is rebuilt from the index, so "Level_07" is refused although it parses as
            // 7. The range is tested first because the last branch uses the index on the list, and
            // the board is tested for a value before it is compared.
            if (index < 0 || index >= std::ssize(levels) || file.stem() != fmt::format("Level_{}", index)) {
                Fault({file, 1}, "the preset's name is that of no level");
            } else if (!board) {
                Fault({file, 1}, "the preset is broken");
            } else if (!IsBoardOf(*board, levels[index].words)) {
                Fault({file, 1}, "the preset has other words than its level");
            } else {
                package.Add("LevelsPreset" / subfolder / file.filename(), board->ToJson());
            }
        }
    }

    Path folder;
    Package& package;
    std::map<std::string, PictureDataMap> positions;
};

}  // namespace

void PackLevels(const Path& folder, const GameConfig& config, Package& package) {
    LevelPacker packer(folder, package);
    // Once for all languages, since a picture's map holds the positions of each language and the
    // Normal lists below look them up.
    packer.PackPictures();
    for (const LanguageInfo& info : config.localization.languages) {
        packer.PackLanguage(info.language, GameMode::Normal, info.chapter);
        packer.PackLanguage(info.language, GameMode::Bible, info.bibleChapter);
    }
}

}  // namespace Quillmoor::Packer
