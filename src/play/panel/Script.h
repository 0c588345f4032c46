#pragma once

#include "services/LocalizationManager.h"

/// What the current language's writing asks of a label.
namespace Quillmoor {

/// Thai stacks marks above and below its letters.
inline bool IsThai() {
    return LocalizationManager::Instance().Language() == SystemLanguage::Thai;
}

/// Japanese and Korean letters fill their whole square, and so look larger at one font size.
inline bool HasSquareLetters() {
    const SystemLanguage language = LocalizationManager::Instance().Language();
    return language == SystemLanguage::Japanese || language == SystemLanguage::Korean;
}

}  // namespace Quillmoor
