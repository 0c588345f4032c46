#pragma once

#include <string>
#include <vector>

namespace Quillmoor {

/// One chapter's row of the level list.
struct LevelItemInfo {
    struct TipsInfo {
        int level = 0;
        std::string tips;
    };

    int index = 0;
    std::string title;
    /// The range of the chapter's level numbers.
    std::string titleLevel;
    /// The chapter's levels.
    std::vector<TipsInfo> genesis;
    bool isExpand = false;
};

}  // namespace Quillmoor
