/*
 * Holds the current language, its text table and its language record, which SetLocalization
 * replaces together. GetText only reads the table.
 */
#include "services/LocalizationManager.h"

#include "base/PerLaunch.h"
#include "save/SaveContext.h"

namespace Quillmoor {

LocalizationManager& LocalizationManager::Instance() {
    static PerLaunch<LocalizationManager> instance;
    return *instance;
}

LocalizationManager::LocalizationManager() {
    // Stores a function rather than a value, so each call answers the language current at that
    // moment.
    SaveContext::Current().language = [] { return Instance().Language(); };
}

void LocalizationManager::SetLocalization(SystemLanguage systemLanguage, Localization local,
                                          const Quillmoor::LanguageInfo& info) {
    language = systemLanguage;
    localization = std::move(local);
    // Only the address is kept, so the record must outlive its use here.
    languageInfo = &info;
}

std::string LocalizationManager::GetText(std::string_view key) const {
    const auto entry = localization.localization.find(key);
    // Thai needs no adjusting here: the text shaper places its marks.
    return entry == localization.localization.end() ? "TEXT ERROR" : entry->second;
}

}  // namespace Quillmoor
