#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "apps/GameApp.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace Quillmoor {

/// Base of the tests that play the whole game by touch, in a data folder of their own.
class Journey : public testing::Test {
protected:
    using Json = playtest::Json;

    /// These count from the next launch.
    GameOptions options;
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 14, 10};
    std::function<void(DesktopDevice&)> prepareDevice;

    TempFolder dataFolder;
    std::vector<std::string> openedAddresses;

    Journey();

    /// Starts the game, quitting the previous launch, and stops before its first frame: the moment to plant a save.
    void Boot();
    /// Runs a booted game through its loading screen, and a second more.
    void FinishLoading();
    void Launch();
    /// Launches to the home screen as someone who has played up to this level, knows the game,
    /// and has had today's gift. `plant` may save more before the game starts.
    void LaunchAsVeteran(int unlock, const std::function<void()>& plant = {});
    /// The date goes on from where this launch left it.
    void Quit();

    playtest::Driver& driver() { return *running; }
    GameApp& app() { return static_cast<GameApp&>(running->app()); }

    /// Runs commands, separated by ";", which must succeed. Answers the last reply.
    Json Do(std::string_view script);
    Json State() { return Do("state"); }
    /// Waits until a control can be tapped, taps it, and lets the screen settle.
    void Tap(std::string_view nameOrText);
    bool Sees(std::string_view nameOrText) const;
    /// Fails on a text that overflows its box, is "TEXT ERROR" or has a placeholder left in it.
    void ExpectTidyScreen();

private:
    std::unique_ptr<playtest::Driver> running;
};

}  // namespace Quillmoor
