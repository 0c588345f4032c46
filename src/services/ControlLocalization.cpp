/*
 * Keeps the table of offered languages, loads the texts and sprites of the current one and has the
 * registered widgets redraw themselves. The table must be filled first, since the language lookups
 * read it. A change goes from the choice of an offered language through texts and sprites to the
 * widgets, and last to the event's listeners.
 */
#include "services/ControlLocalization.h"

#include "base/Log.h"
#include "config/GameConfig.h"
#include "save/FileManager.h"
#include "services/ImageLocalization.h"
#include "services/LocalizationManager.h"
#include "services/TextLocalization.h"

namespace Quillmoor {

void ControlLocalization::Awake() {
    Instance = this;
    node().SurviveSceneChange();
}

void ControlLocalization::InitLanguageInfo() {
    texts.Clear();
    images.Clear();
    localizationSprites = {};
    languageInfos.clear();
    // The table points into the configuration and copies nothing, so the configured list must stay
    // in place while the table is in use.
    for (const LanguageInfo& info : GameConfig::Current().localization.languages) languageInfos[info.language] = &info;
}

void ControlLocalization::InitLanguage(SystemLanguage language, Localization localization) {
    currentLanguage = language;
    LocalizationManager::Instance().SetLocalization(language, std::move(localization), GetLanguageInfo(language));
}

void ControlLocalization::LoadLocalizationSprites(SystemLanguage language) {
    localizationSprites =
        SpriteSet(FileManager::LoadAllResource<Sprite>(FileManager::Resource::localizationImages, language));
}

void ControlLocalization::ChangeLanguage(SystemLanguage language) {
    // The fallback comes before the comparison, so asking for a language that is not offered while
    // the default is current reloads nothing.
    language = GetCanUseLanguage(language);
    if (language == currentLanguage) return;

    auto table =
        Localization::FromJson(FileManager::LoadResourceToBytes(FileManager::Resource::localizations, language));
    if (!table) Log::Error("The {} texts are missing or damaged.", language);
    // Without a usable table the switch still goes ahead, with an empty one.
    InitLanguage(language, std::move(table).value_or(Localization()));
    LoadLocalizationSprites(language);
    RefreshLocalizations();
    OnLanguageChange.Raise(LocalizationManager::Instance().LanguageInfo());
}

SystemLanguage ControlLocalization::GetCanUseLanguage(SystemLanguage language) const {
    return languageInfos.contains(language) ? language : GameConfig::Current().localization.defaultLanguage;
}

const LanguageInfo& ControlLocalization::GetLanguageInfo(SystemLanguage language) const {
    // Throws when even the default language is not in the table, as before InitLanguageInfo.
    return *languageInfos.at(GetCanUseLanguage(language));
}

std::vector<SystemLanguage> ControlLocalization::LanguageCollection() const {
    std::vector<SystemLanguage> languages(languageInfos.size());
    // The indexes must be distinct and run from 0: with three languages, index 2 fills the last
    // place and index 3 throws.
    for (const auto& [language, info] : languageInfos) languages.at(info->index) = language;
    return languages;
}

void ControlLocalization::RefreshLocalizations() {
    texts.Refresh(&TextLocalization::RefreshText);
    images.Refresh(&ImageLocalization::RefreshImage);
}

void ControlLocalization::RegisterText(TextLocalization& text) {
    texts.Add(text);
}

void ControlLocalization::CancelRegisterText(TextLocalization& text) {
    texts.Remove(text);
}

void ControlLocalization::RegisterImage(ImageLocalization& image) {
    images.Add(image);
}

void ControlLocalization::CancelRegisterImage(ImageLocalization& image) {
    images.Remove(image);
}

}  // namespace Quillmoor
