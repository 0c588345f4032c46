/*
 * Turns the configuration's JSON into its structure and checks that its sections agree. Parsing
 * only fills in what can be derived from the lists; it does not run the check, so a caller that
 * needs a consistent configuration must ask for the contradictions separately.
 */
#include "config/GameConfig.h"

#include <algorithm>

#include "util/SerializationColorConverter.h"

namespace Quillmoor {

// Returns the first match, as a pointer into the list that is valid only while the list is
// unchanged.
const LanguageInfo* GameConfig::Localization::Find(SystemLanguage language) const {
    const auto found = std::ranges::find(languages, language, &LanguageInfo::language);
    return found == languages.end() ? nullptr : &*found;
}

std::optional<GameConfig> GameConfig::FromJson(std::string_view json) {
    auto config = FromJsonText<GameConfig>(json);
    if (!config) return {};
    for (int index = 0; LanguageInfo & info : config->localization.languages) {
        // The name and the index are not among the JSON fields, so they are set here from the
        // language and the list order.
        info.name = ToString(info.language);
        info.index = index++;
    }
    for (int index = 0; ThemeInfo & info : config->theme.themeInfos) info.index = index++;
    return config;
}

std::vector<std::string> GameConfig::Contradictions() const {
    std::vector<std::string> found;
    std::set<SystemLanguage> listed;
    for (const LanguageInfo& info : localization.languages) {
        if (!listed.insert(info.language).second) found.push_back(fmt::format("{} is listed twice", info.language));
    }
    if (!listed.contains(localization.defaultLanguage)) found.emplace_back("the default language is not listed");
    if (theme.defaultTheme >= std::ssize(theme.themeInfos)) found.emplace_back("the default theme is not listed");
    for (const ThemeInfo& info : theme.themeInfos) {
        // Indices count from 0: with three colours, an index of 3 is reported.
        if (info.indexTheme >= std::ssize(theme.themeColors)) {
            found.push_back(fmt::format("the theme {} has no colour", info.themeName));
        }
    }
    return found;
}

}  // namespace Quillmoor
