#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "apps/App.h"
#include "base/Geometry.h"
#include "base/Sources.h"

namespace Quillmoor::playtest {

using Json = nlohmann::ordered_json;

/// Thrown by a command that cannot do what it was asked.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs a program without a window, on a virtual clock, and operates it as a finger would.
/// One seed and one script always give one run.
class Driver {
public:
    static constexpr double frameLength = 1.0 / 60;

    using Launcher = std::function<std::unique_ptr<App>()>;
    /// Gets the rest of the line, and adds what it has to tell to the reply.
    using Command = std::function<void(std::string_view arguments, Json& reply)>;

    /// Whether the monkey may press the back key now.
    std::function<bool()> mayGoBack = [] { return true; };

    Driver(const Launcher& launch, std::uint64_t seed = 1, DateTime now = DateTime(2026, 3, 14, 10));
    ~Driver();

    /// Answers {"ok":true,…} or {"ok":false,"error":"…"}.
    Json Execute(std::string_view line);
    void AddCommand(std::string name, Command command);

    App& app() { return *launched; }
    ManualClock& clock() { return virtualClock; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when `patience` seconds did not suffice.
    bool WaitUntil(const std::function<bool()>& condition, double patience = 30);

    /// Positions are in the world.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(std::string_view key);
    void SetInBackground(bool inBackground);

private:
    void AddBasicCommands();
    void Monkey(int inputs);
    void ReportFrames(Json& reply);

    ManualClock virtualClock;
    Sources sources;
    /// Apart from the game's chance, so that a monkey does not change what the game draws.
    Random monkeyRandom;
    std::unique_ptr<App> launched;
    std::map<std::string, Command, std::less<>> commands;

    std::vector<float> frameMilliseconds;
    /// Batching is part of a frame's work, but only worth doing once someone measures.
    bool batchEveryFrame = false;
};

}  // namespace Quillmoor::playtest
