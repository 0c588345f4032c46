/*
 * Measures board generation at three scales: one generator run, a full search for a new level, and
 * the JSON round trip of a finished board. `FirstWords` supplies the same fixed words to all
 * three, and the random generators start from fixed seeds. Only `GeneratorRun` counts allocations
 * as well.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "rules/BoardGenerator.h"
#include "rules/BoardSearch.h"

namespace Quillmoor {
namespace {

using namespace BoardSearch;

constexpr int level = 50;

// `count` must be at most 12, the size of the table below. The benchmarks ask for 6, 10 and 12.
std::vector<Word> FirstWords(std::int64_t count) {
    const char16_t* texts[] = {u"RIVER", u"TREE",  u"BRIDGE", u"SKY",  u"STONE", u"MEADOW",
                               u"BOAT",  u"CLOUD", u"FOREST", u"PATH", u"HILL",  u"GRASS"};
    std::vector<Word> words;
    for (int no = 0; no < count; ++no) words.push_back({texts[no], no});
    return words;
}

void GeneratorRun(benchmark::State& state) {
    const auto words = FirstWords(state.range());
    int width = 0;
    int height = 0;
    CalculateWidthAndHeight(words, width, height);
    GameCore board = GameCore::CreateEmpty(width, height, words, level);
    Random random(1);
    SystemClock clock;
    BoardGenerator generator(board, random, clock);
    // The first run sizes the buffers that every later attempt reuses.
    benchmark::DoNotOptimize(generator.InsertWords(-1, reverseChance, gameAspectRatio, growthTime));

    // Set to zero after the untimed first run, so that its allocations aren't counted.
    Bench::allocations = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.InsertWords(-1, reverseChance, gameAspectRatio, growthTime));
    }
    // One item is one call of `InsertWords`, so the report also shows runs per second.
    state.SetItemsProcessed(state.iterations());
    // `kAvgIterations` divides the total by the iterations: 500 allocations in 100 runs are shown
    // as 5.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(Bench::allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GeneratorRun)->ArgName("words")->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

void NewLevelSearch(benchmark::State& state) {
    const auto words = FirstWords(state.range());
    Random random(1);
    SystemClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(AsyncInit(words, level, random.Fork(), clock, {}));
}
BENCHMARK(NewLevelSearch)->ArgName("words")->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

/// What a save and a resume cost.
void SnapshotRoundTrip(benchmark::State& state) {
    ManualClock clock;
    // The board is built once, outside the timed loop, so the search adds nothing to the figure.
    const GameCore board = AsyncInit(FirstWords(10), level, Random(1), *clock.Fork(), {})->GameClone();
    for (auto _ : state) benchmark::DoNotOptimize(GameCore::FromJson(board.ToJson()));
}
BENCHMARK(SnapshotRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillmoor
