#pragma once

#include <atomic>
#include <mutex>

#include "config/LanguageInfo.h"
#include "content/Localization.h"

namespace Quillmoor {

/// The current language and its texts. Ask for the instance on the main thread first; after that the loading worker
/// may install a language while the main thread reads.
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

    std::atomic<SystemLanguage> language = SystemLanguage::English;
    std::atomic<const Quillmoor::LanguageInfo*> languageInfo = &noLanguage;
    mutable std::mutex tableMutex;
    Localization localization;
};

}  // namespace Quillmoor
