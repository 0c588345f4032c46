/*
 * Times two jobs on game data: parsing the generated content of one language, and writing a full
 * set of saves for a large board. `Repeated` makes the text for both from fixed seeds, so every
 * run works on the same input. Everything is prepared before the timed loops, which hold only the
 * parsing or the saving.
 */
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "base/Disk.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "content/LevelDataParse.h"
#include "content/SafetyUtils.h"
#include "device/desktop/DesktopDevice.h"
#include "rules/BoardSearch.h"
#include "save/DataManager.h"

namespace Quillmoor {
namespace {

/// `count` pieces, in each of which every "@" has become a random word.
std::string Repeated(std::string_view pattern, int count, std::string_view separator) {
    // The fixed seed gives the same text on each call with the same arguments, which keeps runs
    // comparable.
    Random random(1);
    std::vector<std::string> pieces(count);
    for (std::string& piece : pieces) {
        for (const char c : pattern) {
            // For "@" the word's length is drawn once, in the initialiser, and then one letter is
            // drawn per pass. Other characters take a single pass and are copied.
            for (int left = c == '@' ? random.Range(4, 9) : 1; left > 0; --left) {
                piece += c == '@' ? static_cast<char>('a' + random.Below(26)) : c;
            }
        }
    }
    return Join(pieces, separator);
}

/// The budget is 100 ms.
void ParseOneLanguage(benchmark::State& state) {
    const std::string normal =
        SafetyUtils::Encrypt(Repeated("@;@;@;@;@;@;@;@---@", 1000, "\n"), SafetyUtils::SecretKey);
    const std::string bible = SafetyUtils::Encrypt(Repeated("@---@ @ @ @ @ @ @ @ @ @ @ @ @ @---@;@;@;@;@", 300, "\n"),
                                                   SafetyUtils::SecretKey);
    constexpr std::string_view entry = R"({"Word":"@","PartOfSpeechMeanings":[)"
                                       R"({"PartOfSpeech":"noun","MeaningList":["@ @ @ @ @ @ @ @","@ @ @ @ @ @ @ @"]},)"
                                       R"({"PartOfSpeech":"verb","MeaningList":["@ @ @ @ @ @ @ @"]}]})";
    const std::string means = "[" + Repeated(entry, 3000, ",") + "]";
    const std::string bonus = Repeated("@", 60000, "\n");

    for (auto _ : state) {
        // Fresh on each iteration, so that no parse finds the results of the one before.
        GameLevelData data;
        LevelDataParse::WordsStringParse(normal, data.tips, data.levelWords, true, false, false);
        LevelDataParse::BibleTextParse(bible, data.bibleTips, data.bibleTexts, data.bibleWords, true);
        LevelDataParse::MeansParse(means, data.wordMeans);
        LevelDataParse::BonusWordParse(bonus, data.bonusWords);
        // An empty result would make a broken parse look fast, so it fails the benchmark instead.
        if (data.tips.empty() || data.bibleTips.empty() || data.wordMeans->empty()) state.SkipWithError("No content.");
    }
}
BENCHMARK(ParseOneLanguage)->Unit(benchmark::kMillisecond);

// Builds a board of ten random words for level 50. The words are numbered from 0 in the order of
// the text.
GameCore LargeBoard() {
    std::vector<Word> words;
    // Must stay a named variable, because the loop below reads its words through string views.
    const std::string texts = Repeated("@", 10, " ");
    for (int no = 0; const std::string_view text : Split(texts, " ")) words.push_back({ToUtf16(text), no++});
    ManualClock clock({}, ManualClock::forkTick);
    return BoardSearch::AsyncInit(words, 50, Random(1), clock, {}).value();
}

/// The budget is 5 ms. This is the worst case, in which every file has changed.
void SaveSnapshot(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX";
    // `mkdtemp` replaces the six X's in the string itself, so from here on `folder` holds the real
    // name.
    if (!mkdtemp(folder.data())) return state.SkipWithError("No temporary folder.");
    {
        // The inner scope destroys the device before its data folder is removed below.
        const DesktopDevice device({.dataFolder = folder});
        FileManager::InitPersistentDataPath();
        GameCore board = LargeBoard();
        for (auto _ : state) {
            // The rising level gives each iteration new values to save. `move % 2` turns every
            // completion flag over: all true for an odd move, all false for an even one.
            const int move = ++board.level;
            DataManager::SaveGameData(board);
            DataManager::SaveGameLevel(move);
            DataManager::SaveGameComplete(std::vector<bool>(board.words.size(), move % 2));
            DataManager::SaveHintCountSave(move);
            DataManager::SaveMagnifiterCountSave(move);
            DataManager::SaveMagnifiterNoSave(move);
            DataManager::SaveCanvasQuadOffset(static_cast<float>(move));
            DataManager::SaveGoldQuadPoint({{{move, 0}, true}});
        }
    }
    Disk::Remove(folder);
}
// Wall-clock time also covers waiting for the disk, which CPU time would leave out.
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Quillmoor
