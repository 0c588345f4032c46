#pragma once

#include "analytics/EventSources.h"

namespace Quillmoor {

/// Why, and up to which level, the skip-level button is offered. Saved for each language and mode.
struct SkipLevelOffer {
    SkipLevelEventType type = SkipLevelEventType::LongTime;
    int level = -1;

    static void Fields(auto& self, auto field) {
        field("type", self.type);
        field("level", self.level);
    }
};

}  // namespace Quillmoor
