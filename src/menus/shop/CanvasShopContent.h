#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "menus/shop/ShopItem.h"
#include "ui/chrome/ContentBannerMask.h"

namespace Quillmoor {

/// The shop's list: one row for each product.
class CanvasShopContent : public Component {
public:
    /// By `ProductInfo::Style`.
    std::vector<Prefab> preShopItems;
    /// Holds the rows, and has a canvas group.
    Ref<Node> rectScrollPlane;
    Ref<LinearLayout> layoutGroup;
    Ref<ContentBannerMask> contentBannerMask;
    std::vector<SpritePtr> goldSprites;

    void Init(const std::vector<ProductInfo>& products, const PurchaseButton::OnClick& onClick,
              const PurchaseButton::OnComplete& onPurchaseComplete);
    CanvasShopContent& SetScrollPosition(float x, float y);
    void DestroySelf() { node().Destroy(); }

private:
    Routine PlayLightSweeps();

    std::vector<Ref<ShopItem>> shopItems;
};

}  // namespace Quillmoor
