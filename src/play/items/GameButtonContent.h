#pragma once

#include "engine/scene/Prefab.h"
#include "play/items/ButtonGameItem.h"

namespace Quillmoor {

class ButtonBonus;

/// The buttons of the item bar: the bonus meter, the video and the three items.
class GameButtonContent : public Component {
public:
    Prefab preGameItem;
    Ref<Node> rectMagnifier, rectHint, rectShuffle;
    Ref<ButtonBonus> buttonBonus;

    void Init() { GenerateUI(); }
    /// Makes the three item buttons.
    void GenerateUI();
    void DestroySelf() { node().Destroy(); }

    void SetMagnifierCount(int count) { itemMagnifier->SetCount(count, true); }
    void SetHintCount(int count) { itemHint->SetCount(count, true); }
    void SetShuffleCount(int count) { itemShuffle->SetCount(count, true); }
    /// Moves the bar up.
    GameButtonContent& SetOffset(float offset);
    Node& GetButtonBonusTransform() const;
    void RandomHintJiggle();

    static void OnClickVideo();
    static void OnClickMagnifier();
    static void OnClickHint();
    static void OnClickShuffle();

private:
    ButtonGameItem& AddItem(Node& place, GameItemType type, int price, void (*onClick)());

    Ref<ButtonGameItem> itemMagnifier, itemHint, itemShuffle;
};

}  // namespace Quillmoor
