/*
 * Lists the occasions for a rewarded video and gives each one its name as text.
 */
#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// Why a rewarded video was asked for.
enum class RewardRequestSource {
    FreeCoinsClaim,
    GameReward,
    CheckinReward,
    GameTextReward1,
    GameTextReward2,
    GameAskMean,
    BonusCollect,
    ItemVideoBoost2,
    ItemVideoBoost3,
};

inline EnumNames NamesOf(RewardRequestSource) {
    // The names must keep the order of the enumerators: GameTextReward1 has the value 3 and stands
    // at names[3].
    static constexpr std::string_view names[] = {"FreeCoinsClaim",  "GameReward",      "CheckinReward",
                                                 "GameTextReward1", "GameTextReward2", "GameAskMean",
                                                 "BonusCollect",    "ItemVideoBoost2", "ItemVideoBoost3"};
    return names;
}

}  // namespace Quillmoor
