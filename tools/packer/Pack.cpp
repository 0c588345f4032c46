/*
 * Runs the packing steps over the assets and writes the output only if none of them found a fault.
 * All steps share one Package, to which they add entries and faults. Most problems do not stop the
 * run, but without a valid configuration the steps that depend on it are skipped.
 */
#include "packer/Images.h"
#include "packer/Steps.h"

namespace Quillmoor::Packer {
namespace {

void Copy(const Path& source, const Path& target) {
    WriteFile(target, ReadFile(source));
}

/// The game reads all five content texts of a language, so those that it does without are packaged empty.
void FillGaps(const GameConfig& config, Package& package) {
    for (const LanguageInfo& info : config.localization.languages) {
        const std::string bible = "Levels/Bible/" + info.name;
        const std::string means = "Mean/" + info.name;
        if (!package.Has(bible)) package.Add(bible + ".txt", "");
        if (!info.meanEnable && !package.Has(means)) package.Add(means + ".json", "[]");
    }
}

}  // namespace

std::optional<GameConfig> PackConfig(const Path& file, Package& package) {
    const std::string text = ReadFile(file);
    auto config = GameConfig::FromJson(text);
    // Text that does not parse becomes a fault list of one entry, so `config` is never used below
    // unless it holds a value.
    const auto faults =
        config ? config->Contradictions() : std::vector<std::string>{"it is malformed, or names an unknown language"};
    for (const std::string& fault : faults) package.Fault(file, 1, fault);
    if (!faults.empty()) return {};

    package.Add(fmt::format("{}.json", GameConfig::resourcePath), text);
    return config;
}

void PackResources(const Path& folder, Package& package) {
    // Other files are copied under their own names. Themes/Backgrounds/a.svg becomes a.png there,
    // a second a.png in Themes/Thumbnails and, if its root has a slice or pad, a.box beside the
    // first.
    for (const Path& file : FilesBelow(folder)) {
        Path name = file.lexically_relative(folder);
        if (file.extension() != ".svg") {
            package.Add(name, file, Copy);
            continue;
        }
        package.Add(name.replace_extension(".png"), file, SvgToPng);
        if (name.parent_path() == "Themes/Backgrounds") {
            package.Add("Themes/Thumbnails" / name.filename(), file, SvgToThumbnail);
        }
        // A bad attribute becomes a fault of this file, so that the remaining files are still
        // looked at.
        try {
            if (const auto box = BoxOf(ReadFile(file))) package.Add(name.replace_extension(".box"), *box);
        } catch (const std::runtime_error& failure) {
            package.Fault(file, 1, failure.what());
        }
    }
}

std::vector<std::string> Pack(const Path& assets, const Path& output) {
    Package package;
    PackResources(assets / "resources", package);
    if (const auto config = PackConfig(assets / "config/game.json", package)) {
        PackLevels(assets / "levels", *config, package);
        CheckTexts(assets / "resources/Localizations", *config, package);
        // Comes last, because it asks the package which texts the earlier steps have added.
        FillGaps(*config, package);
    }
    if (package.Faults().empty()) package.Write(output);
    return package.Faults();
}

}  // namespace Quillmoor::Packer
