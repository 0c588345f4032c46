#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

/// Stepping, layout and batching of 1,000 nodes with 200 running tweens and 100 texts.
void BusyFrame(benchmark::State& state) {
    Engine engine;
    for (int row = 0; row < 100; ++row) {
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
    for (int warmUp = 0; warmUp < 130; ++warmUp) frame();

    const auto heapBefore = mallinfo2().uordblks;
    for (auto _ : state) frame();
    state.counters["heapGrowth"] = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmoor
