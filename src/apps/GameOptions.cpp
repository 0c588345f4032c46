/*
 * Describes the game's command line and parses it. `AddTo` ties each option to a field of
 * `GameOptions`, with checks that refuse a bad value before it is stored, and `ParseCommandLine`
 * turns the outcome into either "go on" or an exit status.
 */
#include "apps/GameOptions.h"

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "config/SystemLanguage.h"

namespace Quillmoor {
namespace {

// "1080x1920" gives (1080, 1920). A side that is not a number counts as 0, which the range test
// then refuses.
std::optional<Vec2> ParseSize(std::string_view text) {
    const auto sides = Split(text, "x");
    Vec2 size;
    if (sides.size() != 2) return {};
    for (const int axis : {0, 1}) {
        size[axis] = static_cast<float>(ParseInt(sides[axis]).value_or(0));
        if (size[axis] < 100 || size[axis] > 4096) return {};
    }
    return size;
}

// CLI11 takes an empty answer as acceptance and other text as the complaint. `accepts` is a plain
// function pointer, so the lambdas passed here cannot capture anything.
CLI::Validator Must(std::string complaint, bool (*accepts)(const std::string&)) {
    return {[=](const std::string& value) { return accepts(value) ? "" : complaint; }, ""};
}

}  // namespace

// The options write straight into this object, so it must stay in place until parsing is over. A
// field whose option is not given keeps its default.
void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", device.dataFolder, "Where the saves live")->type_name("DIR");
    // The check runs before the callback, so the callback can dereference the parsed size without
    // testing it again.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const auto& text) { screenSize = *ParseSize(text); }, "The phone's screen in pixels")
        ->type_name("WxH")
        ->check(Must("expected WxH, each from 100 to 4096",
                     [](const std::string& text) { return ParseSize(text).has_value(); }));
    commandLine.add_option("--language", device.language, "The system's language, such as French")
        ->type_name("NAME")
        ->check(Must("expected the English name of a language, such as French",
                     [](const std::string& name) { return ParseEnum<SystemLanguage>(name).has_value(); }));
    commandLine.add_option("--country", device.country, "The mobile network's country")
        ->type_name("XX")
        ->check(Must("expected two letters", [](const std::string& code) {
            // The parameter is an `unsigned char` because `std::isalpha` is undefined for negative
            // values, which a plain `char` may hold.
            return code.size() == 2 && std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c); });
        }));
    // The check lets only two words through, so whatever is not "demo" is "none".
    commandLine
        .add_option_function<std::string>(
            "--adverts",
            [this](const auto& mode) { device.adverts = mode == "demo" ? AdvertsMode::Demo : AdvertsMode::None; },
            "Whether to show placeholder adverts")
        ->check(CLI::IsMember({"none", "demo"}));
    commandLine.add_option("--server", device.server, "The content server")
        ->type_name("URL")
        ->check(Must("expected an http or https address",
                     [](const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }));
    commandLine.add_flag("--dev-overlay", devOverlay, "Show the developers' test buttons");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        // Empty means that the program should carry on.
        return {};
    } catch (const CLI::Success& help) {
        // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first, or a request
        // for help would end as a failure. `exit` prints the help and gives the status.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Quillmoor
