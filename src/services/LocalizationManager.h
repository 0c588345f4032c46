#pragma once

#include "config/LanguageInfo.h"
#include "content/Localization.h"

namespace Quillmoor {

/// The current language and its texts. Main thread only: the loading worker hands its table over to be installed.
class LocalizationManager {
public:
    static LocalizationManager& Instance();

    LocalizationManager();

    SystemLanguage Language() const { return language; }
    const Quillmoor::LanguageInfo& LanguageInfo() const { return *languageInfo; }

    /// Keeps a pointer to `info`, which is one of the configuration's records.
    void SetLocalization(SystemLanguage systemLanguage, Localization local, const Quillmoor::LanguageInfo& info);
    /// "TEXT ERROR" for a key that the table lacks.
    std::string GetText(std::string_view key) const;

private:
    static inline const Quillmoor::LanguageInfo noLanguage;

    SystemLanguage language = SystemLanguage::English;
    const Quillmoor::LanguageInfo* languageInfo = &noLanguage;
    Localization localization;
};

}  // namespace Quillmoor
