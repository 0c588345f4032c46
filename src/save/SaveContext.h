#pragma once

#include <functional>

#include "base/PerLaunch.h"
#include "config/GameMode.h"
#include "config/SystemLanguage.h"

namespace Quillmoor {

/// What is being played, which decides where a value is saved. The owners of these facts live in higher layers,
/// and hand down a way to ask: `LocalizationManager` the language, the application controller the rest.
struct SaveContext {
    std::function<SystemLanguage()> language = [] { return SystemLanguage::English; };
    std::function<GameMode()> mode = [] { return GameMode::Normal; };
    /// The day of the month of the daily challenge being played.
    std::function<int()> dailyChallengeDay = [] { return 0; };

    static SaveContext& Current() {
        static PerLaunch<SaveContext> current;
        return *current;
    }
};

}  // namespace Quillmoor
