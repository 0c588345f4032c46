/*
 * Measures the cost of one engine frame on a busy scene and counts the heap allocations it makes.
 * The replaced `operator new` raises a per-thread counter, which `BusyFrame` sets to zero after
 * its warm-up and reads once the timed loop has ended. Each timed frame is a step of 1/60 s
 * followed by a paint.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "services/look/Kit.h"

namespace Quillmoor::Bench {

thread_local long allocations = 0;

}  // namespace Quillmoor::Bench

using Quillmoor::Bench::allocations;

// Replaced for the whole benchmark program, in order to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Quillmoor {
namespace {

/// Stepping, layout and batching of 1,000 nodes with 200 running tweens and 100 texts.
void BusyFrame(benchmark::State& state) {
    Engine engine;
    for (int row = 0; row < 100; ++row) {
        // Rows lie 18 units apart, from -900 for row 0 up to 882 for row 99. Each adds 10 nodes:
        // itself, a label and 8 images, the first 2 of them tweened.
        const auto line = kit::Row(Scene::Root(), "Row", 4).Size(1000, 18).At(0, row * 18.0f - 900);
        kit::Label(line, "Text", style::note).Literal("Level " + std::to_string(row));
        for (int column = 0; column < 8; ++column) {
            const auto image = kit::Art(line, "Image", column % 2 ? "coin" : "rounded").Size(60, 16);
            if (column < 2) ScaleTo(image, 0.8f, 1).SetLoops(Tween::forever, Loop::Yoyo);
        }
    }
    const auto frame = [&] {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(engine.Paint(960));
    };
    // 130 steps of 1/60 s make about 2.17 s of game time, so one-off start-up work stays out of
    // the figures.
    for (int warmUp = 0; warmUp < 130; ++warmUp) frame();

    allocations = 0;
    for (auto _ : state) frame();
    const auto counted = static_cast<double>(allocations);
    // A total over all iterations, not an average, so even a single allocation shows up.
    state.counters["allocations"] = counted;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmoor
