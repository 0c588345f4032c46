#pragma once

#include <optional>
#include <vector>

#include "base/Cancellation.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "rules/GameCore.h"

/// Which board a level gets. A search runs the generator until a layout is acceptable or its time is up, and then
/// answers the last layout. It owns everything that it touches, so it can run on a worker.
namespace Quillmoor::BoardSearch {

constexpr int minGameWidth = 8;
constexpr float gameAspectRatio = 0.75f;
constexpr int minGameHeight = static_cast<int>(minGameWidth * gameAspectRatio);

/// The usual chance that a word lies reversed.
constexpr double reverseChance = 0.5;
/// Seconds of failing after which a new level's board grows.
constexpr double growthTime = 0.5;
/// A new level's search ends within its intro.
constexpr float newLevelTime = 1.9f;
constexpr float relayTime = 0.1f;

struct RelayOptions {
    /// The most removable words that are accepted; 0 for the usual number.
    int maxCount = 0;
    /// The budget in seconds; 0 for `relayTime`.
    float maxTime = 0;
    double counter = reverseChance;
    /// The items' target, which stays readable; -1 for none.
    int magnifiterNo = -1;
};

/// How a search went.
struct Report {
    int runs = 0;
    bool accepted = false;
};

/// Sets the size at which a board for these words starts, and answers their number of letters.
int CalculateWidthAndHeight(const std::vector<Word>& list, int& width, int& height);

/// A cropped board for a new level. Nothing only when cancelled.
std::optional<GameCore> AsyncInit(std::vector<Word> list, int level, Random random, Clock& clock,
                                  const CancellationToken& token, Report* report = nullptr);

/// The remaining words laid anew on a board of the same size; when they will not go in, the same board, settled.
/// Nothing only when cancelled.
std::optional<GameCore> AsyncReset(GameCore gameTarget, RelayOptions options, Random random, Clock& clock,
                                   const CancellationToken& token, Report* report = nullptr);

/// For a saved board whose words were replaced by ones of other lengths: its remaining words on a board of the size
/// that a new level would start with. Nothing when cancelled, or when they will not go in.
std::optional<GameCore> AsyncRepair(GameCore saved, int magnifiterNo, Random random, Clock& clock,
                                    const CancellationToken& token);

/// Whether the board shows the same letters as the grid, whatever their identities.
bool CompareChars(const Grid& datas, const GameCore& gameTemp);

/// A clone on which both gravities have acted.
GameCore GetGameNextStatus(const GameCore& game);

}  // namespace Quillmoor::BoardSearch
