#pragma once

#include <functional>

#include "config/GameItemType.h"
#include "config/GuideType.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// The button of an item, with its stock or else its price. Switched off, it serves as the item's picture.
class ButtonGameItem : public Component {
public:
    static const Prefab prefab;

    /// What jiggles.
    Ref<Node> rect;
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<Image> imageItem;
    Ref<CanvasGroup> groupCount;
    Ref<Text> textCount;
    Ref<CanvasGroup> groupPrice;
    Ref<Text> textPrice;
    SpritePtr spriteMagnifier, spriteHint, spriteShuffle;

    ButtonGameItem& SetItemType(GameItemType type);
    /// Whether it stays hidden until the tutorial has introduced its item.
    ButtonGameItem& SetGuideEnable(bool enable);
    ButtonGameItem& SetInteractable(bool interactable);
    ButtonGameItem& SetBlocksRaycasts(bool blocks);
    ButtonGameItem& SetPrice(int price);
    ButtonGameItem& SetCount(int count, bool anim);
    ButtonGameItem& AddOnClick(std::function<void()> action);
    void HintJiggle();

    GuideType GetGuideType() const;
    /// The end of its own guide enables its item for good.
    void QuitGuideHandler(GuideType type);

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckShowEnable();
    void CheckGuide();
    void Guide(GuideType type);
    Routine QueueGuide();
    void QuitGudide();

    GameItemType buttonType = GameItemType::Magnifier;
    bool guideEnable = false;
};

}  // namespace Quillmoor
