// Reads lines of "LEVEL_INDEX WORD;WORD;…", searches a board for each and prints one JSON line about it.

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "base/Strings.h"
#include "base/Unicode.h"
#include "rules/BoardGenerator.h"
#include "rules/BoardSearch.h"

using namespace Quillmoor;

namespace {

struct Level {
    int index = 0;
    std::vector<Word> words;
};

// Splits at the first space or tab and returns nothing for a missing or negative index, a NUL
// inside a word, or a list without words. "7 cat;dog;cat" gives index 7 with CAT as number 0 and
// DOG as number 1.
std::optional<Level> ParseLevel(std::string_view line) {
    const auto gap = line.find_first_of(" \t");
    const auto index = ParseInt(line.substr(0, gap));
    if (!index || *index < 0 || gap == line.npos) return std::nullopt;

    Level level{*index};
    for (std::string_view piece : Split(line.substr(gap), ";")) {
        // The number is the count of words kept so far, so an empty or repeated piece leaves no
        // hole in the numbering.
        const Word word{ToUpper(ToUtf16(Trim(piece))), static_cast<int>(level.words.size())};
        if (word.word.find(u'\0') != word.word.npos) return std::nullopt;
        // As in the game's level lists, a repeated word counts once.
        if (!word.word.empty() && std::ranges::find(level.words, word.word, &Word::word) == level.words.end()) {
            level.words.push_back(word);
        }
    }
    if (level.words.empty()) return std::nullopt;
    return level;
}

/// The generator alone: nothing is tested, so nothing counts as accepted.
GameCore RunGenerator(const Level& level, int runs, Random random, Clock& clock, BoardSearch::Report& report) {
    using namespace BoardSearch;
    int width = 0;
    int height = 0;
    CalculateWidthAndHeight(level.words, width, height);
    GameCore board = GameCore::CreateEmpty(width, height, level.words, level.index);
    // The generator works on `board` itself, which is cut to size and returned after the loop. The
    // loop also ends when InsertWords fails, so report.runs can stay below the number asked for.
    BoardGenerator generator(board, random, clock);
    while (report.runs < runs && generator.InsertWords(-1, reverseChance, gameAspectRatio, growthTime)) ++report.runs;
    board.CutData(minGameWidth, minGameHeight);
    return board;
}

void Sweep(const Level& level, int runs, Random random) {
    SystemClock clock;
    BoardSearch::Report report;
    const double began = clock.Seconds();
    // Zero runs stands for the full search with its acceptance test; the range check on --runs
    // keeps a user from passing 0 explicitly.
    const GameCore board = runs > 0 ? RunGenerator(level, runs, random, clock, report)
                                    : *BoardSearch::AsyncInit(level.words, level.index, random, clock, {}, &report);
    const double milliseconds = (clock.Seconds() - began) * 1000;
    std::cout << fmt::format(R"({{"accepted":{},"runs":{},"ms":{:.3f},"board":{}}})", report.accepted, report.runs,
                             milliseconds, board.ToJson())
              << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 0;
    std::uint64_t seed = std::random_device()();
    CLI::App app("Searches a board for each line \"LEVEL_INDEX WORD;WORD;...\" of standard input.");
    app.add_option("--runs", runs, "Make exactly this many generator runs a line, without the acceptance test")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--seed", seed, "Fix the random source");
    CLI11_PARSE(app, argc, argv);

    Random random(seed);
    int exitCode = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines are counted too, so that an error names the line as it stands in the input.
        ++lineNumber;
        if (Trim(line).empty()) continue;
        if (const auto level = ParseLevel(Trim(line))) {
            // Each valid line gets its own fork, so the amount of random numbers that one search
            // draws does not change the boards of later lines.
            Sweep(*level, runs, random.Fork());
        } else {
            std::cerr << "Line " << lineNumber << " is not \"LEVEL_INDEX WORD;WORD;...\".\n";
            // A malformed line does not end the sweep; the remaining lines are still searched, and
            // the exit code tells of it afterwards.
            exitCode = 1;
        }
    }
    return exitCode;
}
