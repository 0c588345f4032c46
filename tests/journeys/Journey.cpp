/*
 * Keeps one launch of the game at a time and turns driver commands into steps that fail the test
 * when they go wrong. Boot creates the game without finishing its loading, so saves can be planted
 * before FinishLoading runs it; Launch and LaunchAsVeteran are both built from these two.
 */
#include "journeys/Journey.h"

#include "base/Strings.h"
#include "playtest/GameCommands.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "save/FileManager.h"
#include "shell/CanvasLoading.h"

namespace Quillmoor {

Journey::Journey() {
    options.device.dataFolder = dataFolder.path();
    options.device.language = "English";
    options.device.openUrl = [this](const std::string& address) { openedAddresses.push_back(address); };
}

void Journey::Boot() {
    // Comes first so that the old game is gone before the new one is built, and so that `now`
    // already holds the time it reached.
    Quit();
    running = std::make_unique<playtest::Driver>([this] { return std::make_unique<GameApp>(options, prepareDevice); },
                                                 seed, now);
    playtest::AddGameCommands(*running);
    FileManager::InitPersistentDataPath();
}

void Journey::FinishLoading() {
    ASSERT_TRUE(running->WaitUntil([] { return !CanvasLoading::Instance; }));
    running->Wait(1.1);
}

void Journey::Launch() {
    Boot();
    FinishLoading();
}

void Journey::LaunchAsVeteran(int unlock, const std::function<void()>& plant) {
    Boot();
    playtest::PlantVeteranSaves(*ParseEnum<SystemLanguage>(options.device.language), unlock, now);
    // Runs after the veteran saves, so a test can overwrite any of them.
    if (plant) plant();
    FinishLoading();
}

void Journey::Quit() {
    // The clock belongs to the driver and must be read before the reset.
    if (running) now = running->clock().Now();
    running.reset();
}

Journey::Json Journey::Do(std::string_view script) {
    Json reply;
    for (const auto command : Split(script, ";")) {
        reply = running->Execute(command);
        // A failed command is recorded, but the rest of the script still runs.
        EXPECT_EQ(reply["ok"], true) << command << ": " << reply["error"];
    }
    return reply;
}

void Journey::Tap(std::string_view nameOrText) {
    const auto isReady = [&] {
        const auto seen = playtest::FindVisible(nameOrText);
        return seen && seen->IsTappable();
    };
    // A failure here leaves only Tap; the calling test goes on.
    ASSERT_TRUE(running->WaitUntil(isReady, 15)) << nameOrText << " cannot be tapped";
    running->Tap(playtest::FindVisible(nameOrText)->bounds.Center());
    running->Wait(1);
}

bool Journey::Sees(std::string_view nameOrText) const {
    return playtest::FindVisible(nameOrText).has_value();
}

void Journey::ExpectTidyScreen() {
    for (const auto& seen : playtest::ListVisible()) {
        if (!seen.text) continue;
        EXPECT_FALSE(seen.overflows) << seen.node->Path() << ": " << *seen.text;
        EXPECT_THAT(*seen.text, testing::Not(testing::ContainsRegex("TEXT ERROR|\\{[0-9]\\}"))) << seen.node->Path();
    }
}

}  // namespace Quillmoor
