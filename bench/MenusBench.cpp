/*
 * Finds the longest frame a player would meet when opening each menu. For each iteration
 * `LongestMenuFrame` launches the game, plants saves, waits for the loading screen to go and then
 * plays a script of commands separated by ";". The longest frame from the closing `frames` command
 * becomes the iteration's time. Each registration below supplies its own script.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "apps/GameApp.h"
#include "base/Disk.h"
#include "base/Strings.h"
#include "playtest/Driver.h"
#include "save/DataManager.h"
#include "shell/CanvasLoading.h"

namespace Quillmoor {
namespace {

/// The longest frame of a script that starts on the home screen of a new launch, when nothing is cached yet.
/// It should stay under 16 ms.
void LongestMenuFrame(benchmark::State& state, std::string_view script, int repeats = 1) {
    GameOptions options;
    options.device.dataFolder = Disk::ProgramFolder() + "/../bench-data";
    options.device.language = "English";
    for (auto _ : state) {
        playtest::Driver driver([&] { return std::make_unique<GameApp>(options); });
        FileManager::InitPersistentDataPath();
        DataManager::SaveUnlock(198, SystemLanguage::English, GameMode::Normal);
        DataManager::SaveFirstEnterLevel(0, GameMode::Normal);
        DataManager::SaveDailyRewardTime(Now());
        MonthCollectInfo month = MonthCollectInfo::Default();
        // Days count from 1 but the list from 0, so on the 14th this marks entry 13.
        month.infos[Now().Day() - 1].starCollected = true;
        DataManager::SaveMonthCollect(month);
        driver.WaitUntil([] { return !CanvasLoading::Instance; });
        for (const char* warmUp : {"frames", "wait 2", "frames"}) driver.Execute(warmUp);

        for (const auto command : Split(script, ";")) {
            // `repeats` applies to drags alone. With 6, "drag ...;wait 2" means six drags in a row
            // and then one wait.
            for (int i = 0; i < (command.starts_with("drag") ? repeats : 1); ++i) {
                if (driver.Execute(command)["ok"] != true) state.SkipWithError("a command failed");
            }
        }
        // The library takes seconds and the command answers in milliseconds, so 16 becomes 0.016.
        state.SetIterationTime(driver.Execute("frames")["maxMs"].get<double>() / 1000);
        // Removed within the loop, so that the next iteration doesn't inherit this one's saves.
        Disk::Remove(options.device.dataFolder);
    }
}

// The library reports the mean of the five manual times, so the figure is the average of five
// longest frames, not the worst of them.
void AsFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

BENCHMARK_CAPTURE(LongestMenuFrame, Chapters, "tap ButtonLevel;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, ChaptersScrolled,
                  "tap ButtonLevel;wait 2;drag 540 300 540 1700;wait 2;tap Chapter 2;wait 1", 6)
    ->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, Calendar, "tap ButtonDaily;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, Themes, "tap ButtonTheme;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, ThemePreview, "tap ButtonTheme;wait 2;tap Ocean;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, Shop, "tap ButtonShop;wait 2;drag 540 1600 540 300;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, Settings, "tap ButtonSetting;wait 2")->Apply(AsFrames);
BENCHMARK_CAPTURE(LongestMenuFrame, Language, "tap ButtonSetting;wait 2;tap Language;wait 2")->Apply(AsFrames);

}  // namespace

}  // namespace Quillmoor
