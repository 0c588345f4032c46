/*
 * Holds the state of a challenge as plain values, with a validity test and a list of its stored
 * members.
 */
#pragma once

#include "base/DateTime.h"
#include "config/SystemLanguage.h"

namespace Quillmoor {

/// One daily challenge.
struct DailyChallengeInfo {
    DateTime time;
    SystemLanguage language{};
    /// The normal level that it plays, or -1.
    int level = -1;
    bool isCompleted = false;

    static DailyChallengeInfo GetDefaultValue() { return {}; }

    bool IsValid() const { return level >= -1; }
    bool operator==(const DailyChallengeInfo&) const = default;

    // Taking self as auto& lets the same list serve a const object and one being filled.
    static void Fields(auto& self, auto field) {
        field("time", self.time);
        field("language", self.language);
        field("level", self.level);
        field("isCompleted", self.isCompleted);
    }
};

}  // namespace Quillmoor
