#pragma once

#include <string>

#include "config/SystemLanguage.h"

namespace Quillmoor {

/// The groups of the test of how long to leave between two interstitials.
enum class FullAdIntervalType { Type0, Type1, Type2, Type3, Type4 };

inline EnumNames NamesOf(FullAdIntervalType) {
    static constexpr std::string_view names[] = {"Type0", "Type1", "Type2", "Type3", "Type4"};
    return names;
}

constexpr int IntervalSeconds(FullAdIntervalType group) {
    constexpr int fullAdIntervals[] = {0, 30, 45, 60, 90};
    return fullAdIntervals[static_cast<int>(group)];
}

/// This install's place in that test. Made once, and kept when the player travels or changes language.
struct ContrastInfo {
    /// What the first bonus reward needs and pays. No group differs in this.
    static constexpr int initialBonusWordNeed = 5;
    static constexpr int initialBonusReward = 10;

    std::string country;
    SystemLanguage language{};
    FullAdIntervalType fullAdIntervalType = FullAdIntervalType::Type0;

    static void Fields(auto& self, auto field) {
        field("country", self.country);
        field("language", self.language);
        field("fullAdIntervalType", self.fullAdIntervalType);
    }
};

}  // namespace Quillmoor
