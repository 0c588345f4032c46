/*
 * Starts the level editor, and turns an exception that leaves its setup or its run into one logged
 * line and a failing exit status.
 */
#include <CLI/CLI.hpp>

#include "apps/EditorApp.h"
#include "apps/GameOptions.h"
#include "base/Log.h"

using namespace Quillmoor;

int main(int argc, char** argv) try {
    EditorOptions options;
    // Must come before parsing, because the parser does not know the switch and would stop at it.
    options.TakeSwitches(argc, argv);
    CLI::App commandLine("Quillmoor's level editor. With -autosave, loading a level first saves every change.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the levels, pictures and presets live")
        ->type_name("DIR");
    // A status here means that help was shown or an option refused.
    if (const auto status = ParseCommandLine(commandLine, argc, argv)) return *status;

    EditorApp editor(options);
    return RunInWindow(editor, "Quillmoor level editor");
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
