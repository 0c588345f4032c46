/*
 * Runs the game or the level editor under a Driver that takes its commands from standard input.
 * Each command gets one line of JSON on standard output, and a failed one does not stop those that
 * follow. The exit status tells whether all of them succeeded. An exception that is not a
 * command's own error is logged and ends the program with a failure.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/EditorApp.h"
#include "apps/GameApp.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "playtest/GameCommands.h"

using namespace Quillmoor;
using namespace Quillmoor::playtest;

namespace {

/// Answers whether every command succeeded.
bool Converse(Driver& driver) {
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no reply, which matters to a caller that pairs replies with lines.
        if (Trim(line).empty()) continue;
        const Json reply = driver.Execute(line);
        allOk &= reply["ok"].get<bool>();
        // Invalid UTF-8 is replaced, where the default would throw. `std::endl` flushes, so a
        // caller on a pipe gets each reply before it sends the next command.
        std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allOk;
}

/// The editor's own preferences start afresh and are thrown away, so that one script always gives one run.
bool ConverseWithEditor(EditorOptions options, std::uint64_t seed, DateTime now) {
    options.settingsFolder = std::filesystem::temp_directory_path() / "quillmoor-editor-XXXXXX";
    // The call writes the real name over the six X in place, so the options hold the new folder
    // from here on.
    if (!mkdtemp(options.settingsFolder.data())) throw std::runtime_error("Cannot create a temporary folder.");
    bool allOk = false;
    {
        // The inner block ends the driver, and the editor with it, before the folder is removed.
        Driver driver([&] { return std::make_unique<EditorApp>(options); }, seed, now);
        allOk = Converse(driver);
    }
    Disk::Remove(options.settingsFolder);
    return allOk;
}

}  // namespace

int main(int argc, char** argv) try {
    GameOptions options;
    EditorOptions editor;
    editor.TakeSwitches(argc, argv);
    bool drivesEditor = false;
    std::uint64_t seed = 1;
    std::string now = "2026-03-14T10:00:00";
    CLI::App commandLine(
        "The game without a window, on a virtual clock. Reads one command a line; see docs/playtest.md.");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "Fixes the random source");
    // An empty answer means valid. Any date given has passed this check, so reading it below
    // yields a value.
    commandLine.add_option("--now", now, "The device's date and time")->check([](const std::string& text) {
        return DateTime::FromIso(text) ? "" : "expected a time such as 2026-03-14T10:00:00";
    });
    commandLine.add_flag("--editor", drivesEditor, "Drive the level editor instead, on the levels in --data-dir");
    if (const auto status = ParseCommandLine(commandLine, argc, argv)) return *status;

    if (drivesEditor) {
        // Both programs share these switches. They are copied only when given, which keeps the
        // editor's own defaults otherwise.
        if (commandLine.count("--data-dir")) editor.dataFolder = options.device.dataFolder;
        if (commandLine.count("--size")) editor.screenSize = options.screenSize;
        return ConverseWithEditor(editor, seed, *DateTime::FromIso(now)) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Links are only logged. This is set before the driver is made, because its constructor
    // already launches the game with these options.
    options.device.openUrl = [](const std::string& address) { Log::Info("Would open {}", address); };
    Driver driver([&] { return std::make_unique<GameApp>(options); }, seed, *DateTime::FromIso(now));
    AddGameCommands(driver);
    return Converse(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
