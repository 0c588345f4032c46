/*
 * Fills three slots at start with copies of one item prefab, each set to its own type and made
 * non-interactable, since the card only shows them.
 */
#include "play/complete/DailyChallengeReward.h"

#include "play/items/ButtonGameItem.h"

namespace Quillmoor {

void DailyChallengeReward::Init() {
    const auto show = [this](Node& slot, GameItemType type) {
        preItem.Instantiate<ButtonGameItem>(slot).SetItemType(type).SetInteractable(false);
    };
    show(*rectItemMagnifier, GameItemType::Magnifier);
    show(*rectItemHint, GameItemType::Hint);
    show(*rectItemShuffle, GameItemType::Shuffle);
}

}  // namespace Quillmoor
