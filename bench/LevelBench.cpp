#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "apps/GameApp.h"
#include "base/Disk.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameTime.h"
#include "play/ControlGame.h"
#include "playtest/GameCommands.h"
#include "playtest/Player.h"
#include "save/FileManager.h"
#include "shell/CanvasLoading.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

constexpr int tenWordLevel = 102;

/// A level of ten words, from its first swipe to its level-complete screen. The counters are a frame's own work,
/// the most draw calls seen as a word is taken, and how much faster than real time the level was played.
void PlayLevel(benchmark::State& state) {
    GameOptions options;
    options.device.dataFolder = Disk::ProgramFolder() + "/../bench-data";
    options.device.language = "English";
    for (auto _ : state) {
        Disk::Remove(options.device.dataFolder);
        const DateTime now(2026, 3, 14, 10);
        playtest::Driver driver([&] { return std::make_unique<GameApp>(options); }, 1, now);
        playtest::AddGameCommands(driver);
        // A player who has come this far, so that no tutorial holds the first level on the screen.
        FileManager::InitPersistentDataPath();
        playtest::PlantVeteranSaves(SystemLanguage::English, tenWordLevel, now);
        driver.WaitUntil([] { return ControlMain::Instance && !CanvasLoading::Instance; });
        driver.Wait(1.1);

        const auto isPlayable = [] { return ControlGame::Instance && ControlGame::Instance->IsStart(); };
        ControlMain::Instance->SetLevel(GameMode::Normal, tenWordLevel);
        ControlMain::Instance->StartNormal();
        driver.WaitUntil(isPlayable);

        if (state.range(0) != 0) {
            ControlGame::Instance->OnWordVaild.Subscribe(*ControlGame::Instance, [&state](const std::string&) {
                double& most = state.counters["drawCalls"].value;
                most = std::max<double>(most, Engine::Current().Paint(1920).batches.size());
            });
            driver.Execute("frames");
        }
        SystemClock stopwatch;
        const double began = stopwatch.Seconds();
        const double gameBegan = GameTime::Now();
        playtest::Play(driver, 1);
        const double seconds = stopwatch.Seconds() - began;

        const playtest::Json frames = driver.Execute("frames");
        if (state.range(0) != 0) {
            for (const char* figure : {"p50Ms", "p99Ms", "maxMs"})
                state.counters[figure] = frames[figure].get<double>();
        }
        state.counters["timesRealTime"] = (GameTime::Now() - gameBegan) / seconds;
        state.SetIterationTime(seconds);
    }
    Disk::Remove(options.device.dataFolder);
}
BENCHMARK(PlayLevel)
    ->ArgName("batched")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace Quillmoor
