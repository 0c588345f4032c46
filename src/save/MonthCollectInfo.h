#pragma once

#include <map>
#include <vector>

#include "config/SystemLanguage.h"

namespace Quillmoor {

/// One month of the daily challenge.
struct MonthCollectInfo {
    struct DayCollectInfo {
        bool starCollected = false;
        /// By language: the day's level, and whether the day was bought.
        std::map<SystemLanguage, std::pair<int, bool>> challengeLevels;

        /// -1 when none was chosen yet.
        int GetLevel(SystemLanguage language) const;
        bool IsBought(SystemLanguage language) const;
        void SetLevel(SystemLanguage language, int level) { challengeLevels[language].first = level; }
        void Buy(SystemLanguage language) { challengeLevels[language] = {GetLevel(language), true}; }

        bool IsValid() const;
        bool operator==(const DayCollectInfo&) const = default;

        static void Fields(auto& self, auto field) {
            field("starCollected", self.starCollected);
            field("challengeLevels", self.challengeLevels);
        }
    };

    int year = 0;
    int month = 0;
    /// One for each day, from the first.
    std::vector<DayCollectInfo> infos;

    MonthCollectInfo() = default;
    MonthCollectInfo(int year, int month);

    /// A new record of the present month.
    static MonthCollectInfo Default();

    bool IsValid() const;
    bool operator==(const MonthCollectInfo&) const = default;

    static void Fields(auto& self, auto field) {
        field("year", self.year);
        field("month", self.month);
        field("infos", self.infos);
    }
};

}  // namespace Quillmoor
