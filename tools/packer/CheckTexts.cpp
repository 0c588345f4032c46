/*
 * Reports each language whose text table lacks a key that the game needs. The keys come from the
 * list in the code, from the themes and products of the configuration, and from the tables
 * themselves. Problems go to the package as faults, so one run shows them for all languages.
 */
#include <set>

#include "base/Disk.h"
#include "content/Localization.h"
#include "packer/Steps.h"

namespace Quillmoor::Packer {
namespace {

// clang-format off
constexpr const char* keysInCode[] = {
    "Ad is not available now, please wait...", "Bonus Guide", "CLAIM +20", "Cancel", "Chapter", "ClaimWatch",
    "CoinsToSeeDefinition", "Collect", "Congrats", "Congratulations!", "Congratulations, you get {0} free coins!",
    "Daily", "Daily Challenge", "Daily Challenge Complete", "Double", "FREE", "Get It", "Give us a five-star",
    "Got It", "Hint Guide", "Home", "Language", "Later", "Level", "Level Complete", "Magnifier Guide", "Message Hint",
    "Message Reward", "Music", "New version is available now!", "No", "Notifications", "Now play the word",
    "Pick your daily gift!", "Play", "Privacy Policy", "Rate Us", "Return", "Shuffle Guide", "Skip", "Sound",
    "Support", "Swipe the word", "Tap to claim your bonus!", "ThemeUnlockBody", "Triple", "Unlock", "Update",
    "Use SHUFFLE to rearrange the tiles", "Use clues to help you find all words.", "Watch",
    "Watch a video to get 20 free coins!", "WatchToSeeDefinition", "What do you think of Tallowby?", "Yes",
    "use SKIP to the next level.",
};
// clang-format on

std::set<std::string> RequiredKeys(const GameConfig& config) {
    std::set<std::string> keys(std::begin(keysInCode), std::end(keysInCode));
    for (const ThemeInfo& theme : config.theme.themeInfos) keys.insert(theme.themeName);
    for (const ProductInfo& product : config.purchase.productInfos) {
        if (!product.bundleKey.empty()) keys.insert(product.bundleKey);
    }
    return keys;
}

}  // namespace

// Takes two passes, because each table adds its own keys and the full set is known only when the
// last one has been read. A key that a single language has is thereby required of the others too.
void CheckTexts(const Path& folder, const GameConfig& config, Package& package) {
    std::set<std::string> keys = RequiredKeys(config);
    std::map<Path, Localization> tables;
    for (const LanguageInfo& info : config.localization.languages) {
        const Path file = folder / (info.name + ".json");
        // A file that cannot be read is passed on as the fallback text, so missing and malformed
        // tables end in the same fault.
        if (auto table = Localization::FromJson(Disk::Read(file.string()).value_or(""))) {
            for (const auto& [key, text] : table->localization) keys.insert(key);
            // Only parsed tables are kept, so a broken one gets a single fault instead of one for
            // each key.
            tables[file] = std::move(*table);
        } else {
            package.Fault(file, 1, "the text table is missing or malformed");
        }
    }

    for (const auto& [file, table] : tables) {
        for (const std::string& key : keys) {
            if (!table.localization.contains(key))
                package.Fault(file, 1, fmt::format("no text for the key \"{}\"", key));
        }
    }
}

}  // namespace Quillmoor::Packer
