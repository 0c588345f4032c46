#pragma once

#include "content/GameLevelData.h"
#include "save/DailyChallengeInfo.h"

namespace Quillmoor {

/// What the loading scene hands over to the main scene.
struct PreloadData {
    GameLevelData LevelDatas;
    bool IsBuyAds = false;
    /// The first run of this install.
    bool IsFirst = false;
    DailyChallengeInfo ChallengeInfo;
    /// The remote configuration as it was downloaded; empty when it was not.
    std::string ConfigOnline;
};

}  // namespace Quillmoor
