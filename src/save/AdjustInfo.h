#pragma once

#include <map>

#include "config/SystemLanguage.h"

namespace Quillmoor {

/// How much was played since the last attribution milestone.
struct AdjustInfo {
    struct Counters {
        int passedCount = 0;
        int adsCount = 0;

        bool IsValid() const { return passedCount >= 0 && adsCount >= 0; }

        static void Fields(auto& self, auto field) {
            field("passedCount", self.passedCount);
            field("adsCount", self.adsCount);
        }
    };

    /// The level of that milestone.
    int levelPassProgress = 0;
    std::map<SystemLanguage, Counters> languageInfos;

    bool IsValid() const { return levelPassProgress >= 0; }

    static void Fields(auto& self, auto field) {
        field("levelPassProgress", self.levelPassProgress);
        field("languageInfos", self.languageInfos);
    }
};

}  // namespace Quillmoor
