/*
 * Starts the level editor from its command line: switches are taken out, the remaining options
 * parsed, and the editor run in a window.
 */
#include <CLI/CLI.hpp>

#include "apps/EditorApp.h"
#include "base/Disk.h"

int main(int argc, char** argv) {
    using namespace Quillmoor;
    EditorOptions options{.dataFolder = Disk::ProgramFolder() + "/levels"};
    options.TakeSwitches(argc, argv);

    CLI::App commandLine("Quillmoor's level editor. With -autosave, loading a level first saves every change.");
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the levels, pictures and presets");
    // After help or a bad option the macro returns from `main` with CLI11's exit code, before any
    // window opens.
    CLI11_PARSE(commandLine, argc, argv);

    EditorApp app(options);
    return RunInWindow(app, "Quillmoor level editor");
}
