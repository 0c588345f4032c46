#include "rules/BoardSearch.h"

#include <utility>

#include "rules/Acceptance.h"

namespace Quillmoor::BoardSearch {
namespace {

/// The share of the starting board that letters may fill.
constexpr float maxFill = 0.9f;
/// After a run as short as this, the board is not about to grow.
constexpr double quickRunTime = 0.01;

/// The last complete layout of the re-lay search; nothing when there was none.
std::optional<GameCore> Relay(GameCore board, const RelayOptions& options, Random& random, Clock& clock,
                              const CancellationToken& token, Report& report) {
    const double deadline = clock.Seconds() + (options.maxTime != 0 ? options.maxTime : relayTime);
    const bool allWords = board.wordsCount.size() == board.words.size();
    const Grid oldLetters = board.DataClone();
    const Acceptance rules = Acceptance::For(board, options.maxCount);

    // The target is laid last, so every layout shows it straight.
    BoardGenerator generator(board, random, clock, token);
    std::optional<GameCore> layout;
    while (allWords ? generator.InsertWords(options.magnifiterNo, options.counter, -1, growthTime)
                    : generator.ResetWords(options.magnifiterNo, options.counter)) {
        layout = board;
        ++report.runs;
        report.accepted = rules.Holds(board, generator) && !CompareChars(oldLetters, board);
        const bool owedSecondRun = allWords && report.runs == 1;
        if (report.accepted || (!owedSecondRun && clock.Seconds() > deadline)) break;
    }
    return layout;
}

}  // namespace

int CalculateWidthAndHeight(const std::vector<Word>& list, int& width, int& height) {
    width = minGameWidth;
    for (const Word& word : list) width = std::max(width, word.Length());
    height = static_cast<int>(width * gameAspectRatio);

    const int letters = CountLetters(list);
    while (static_cast<float>(letters) / (width * height) > maxFill) {
        ++(static_cast<float>(height) / width < gameAspectRatio ? height : width);
    }
    return letters;
}

std::optional<GameCore> AsyncInit(std::vector<Word> list, int level, Random random, Clock& clock,
                                  const CancellationToken& token, Report* report) {
    const double began = clock.Seconds();
    int width = 0;
    int height = 0;
    CalculateWidthAndHeight(list, width, height);
    GameCore board = GameCore::CreateEmpty(width, height, std::move(list), level);
    const Acceptance rules = Acceptance::For(board);

    BoardGenerator generator(board, random, clock, token);
    Report progress;
    double now = began;
    while (generator.InsertWords(-1, reverseChance, gameAspectRatio, growthTime)) {
        ++progress.runs;
        progress.accepted = rules.Holds(board, generator);
        const double runBegan = std::exchange(now, clock.Seconds());
        if (progress.accepted || (progress.runs > 1 && now - began > newLevelTime)) break;
        // Where nothing can be accepted, the layout at the end of the budget would be no better than this one.
        if (now - runBegan < quickRunTime && !Acceptance::CanBeUpright(board)) break;
    }

    if (report) *report = progress;
    if (token.IsCancelled()) return std::nullopt;
    board.CutData(minGameWidth, minGameHeight);
    return board;
}

std::optional<GameCore> AsyncReset(GameCore gameTarget, RelayOptions options, Random random, Clock& clock,
                                   const CancellationToken& token, Report* report) {
    Report progress;
    auto layout = Relay(gameTarget, options, random, clock, token, progress);
    if (report) *report = progress;
    if (token.IsCancelled()) return std::nullopt;
    if (layout) return layout;

    // A re-lay takes the place of a pending sideways move, so the old board must not come back with a gap.
    gameTarget.GravityVerticalMove();
    gameTarget.GravityHorizontalMove();
    return gameTarget;
}

std::optional<GameCore> AsyncRepair(GameCore saved, int magnifiterNo, Random random, Clock& clock,
                                    const CancellationToken& token) {
    int width = 0;
    int height = 0;
    CalculateWidthAndHeight(saved.words, width, height);
    saved.ResetWidthAndHeight(width, height);
    saved.ClearWordDatas();
    saved.ClearStartAndEnd();

    Report progress;
    auto layout = Relay(std::move(saved), {.magnifiterNo = magnifiterNo}, random, clock, token, progress);
    return token.IsCancelled() ? std::nullopt : layout;
}

bool CompareChars(const Grid& datas, const GameCore& gameTemp) {
    return std::ranges::equal(datas, gameTemp.data, {}, &Status::c, &Status::c);
}

GameCore GetGameNextStatus(const GameCore& game) {
    GameCore next = game.GameClone();
    next.GravityVerticalMove();
    next.GravityHorizontalMove();
    return next;
}

}  // namespace Quillmoor::BoardSearch
