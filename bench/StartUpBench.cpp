#include <benchmark/benchmark.h>

#include "apps/GameApp.h"
#include "base/Disk.h"
#include "engine/render/DrawList.h"
#include "playtest/Driver.h"
#include "shell/CanvasLoading.h"

namespace Quillmoor {
namespace {

/// All the work from a first launch to the end of the loading screen, without the spinner's waiting.
void StartUp(benchmark::State& state) {
    GameOptions options;
    options.device.dataFolder = Disk::ProgramFolder() + "/../bench-data";
    options.device.language = "English";
    for (auto _ : state) {
        playtest::Driver driver([&] { return std::make_unique<GameApp>(options); });
        driver.WaitUntil([] { return !CanvasLoading::Instance; });
        benchmark::DoNotOptimize(Engine::Current().Paint(960));
        Disk::Remove(options.device.dataFolder);
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace Quillmoor
