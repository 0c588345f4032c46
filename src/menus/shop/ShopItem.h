#pragma once

#include "engine/ui/Text.h"
#include "menus/shop/PurchaseButton.h"

namespace Quillmoor {

class LightSweep;
class ScrollUIAutoActive;
class TextLocalization;

/// One product's row of the shop.
class ShopItem : public Component {
public:
    Ref<ScrollUIAutoActive> autoActive;
    Ref<PurchaseButton> purchaseButton;
    Ref<LightSweep> lightSweep;

    // A template may leave out any of the rest.
    Ref<TextLocalization> saleLocalization;
    Ref<Text> textBonus;
    Ref<Image> imageGold;
    Ref<Text> textGold;
    Ref<Text> textPrice;
    Ref<Node> imageRemoveAds;
    Ref<Node> imageMostPopular;
    Ref<Node> imageBestValue;
    Ref<PurchaseButton> restoreButton;
    Ref<LightSweep> lightSweep2;
    std::vector<Ref<Text>> itemTexts;

    void Init(const ProductInfo& product, const std::vector<SpritePtr>& goldSprites,
              const PurchaseButton::OnClick& onClick, const PurchaseButton::OnComplete& onPurchaseComplete);
    /// Shakes the row's badge now and then, if it has one.
    void PlayBadgeAnimation();

private:
    void ShowGoods(const std::vector<SpritePtr>& goldSprites);
    void ShowPromotion();
    Routine ShakeBadge(Ref<Node> badge);

    ProductInfo productInfo;
};

}  // namespace Quillmoor
