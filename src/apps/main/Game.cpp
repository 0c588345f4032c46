/*
 * Starts the game: reads the options, builds the app and runs it in a window, with an escaping
 * exception logged and turned into a failing status.
 */
#include <CLI/CLI.hpp>

#include "apps/GameApp.h"
#include "base/Log.h"
#include "engine/sdl/Window.h"

using namespace Quillmoor;

int main(int argc, char** argv) try {
    GameOptions options;
    CLI::App commandLine("Quillmoor: swipe the words out of the tiles.");
    options.AddTo(commandLine);
    if (const auto status = ParseCommandLine(commandLine, argc, argv)) return *status;

    // Must be set before `GameApp` is built, since that takes its own copy of the device options.
    options.device.openUrl = [](const std::string& address) {
        if (!Window::OpenAddress(address)) Log::Warning("Nothing on this desktop can open {}", address);
    };
    GameApp game(options);
    return RunInWindow(game, "Quillmoor");
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
