/*
 * Fills the scroll plane with one row for each product, in the order given, and unfolds them. A
 * single coroutine then walks the rows and starts their sweeps and badges. Init appends to
 * shopItems, so it is meant for one call on each new list.
 */
#include "menus/shop/CanvasShopContent.h"

#include "menus/MenuLists.h"
#include "ui/widgets/LightSweep.h"

namespace Quillmoor {
namespace {

constexpr float unfoldDistance = 500;
constexpr float sweepInterval = 0.2f;

}  // namespace

void CanvasShopContent::Init(const std::vector<ProductInfo>& products, const PurchaseButton::OnClick& onClick,
                             const PurchaseButton::OnComplete& onPurchaseComplete) {
    for (const ProductInfo& product : products) {
        auto& item = preShopItems.at(static_cast<int>(product.style)).Instantiate<ShopItem>(*rectScrollPlane);
        item.Init(product, goldSprites, onClick, onPurchaseComplete);
        shopItems.push_back(item);
    }
    MenuLists::Unfold(*layoutGroup, *rectScrollPlane->Get<CanvasGroup>(), unfoldDistance);
    Run(PlayLightSweeps());
}

CanvasShopContent& CanvasShopContent::SetScrollPosition(float x, float y) {
    rectScrollPlane->anchoredPosition = {x, y};
    return *this;
}

Routine CanvasShopContent::PlayLightSweeps() {
    // Waits out the unfolding, so that no sweep starts on a row that is still moving.
    co_await Seconds(MenuLists::unfoldTime);
    for (const auto& item : shopItems) {
        item->lightSweep->Play();
        // A row with two sweeps takes 0.4 seconds before the next one starts, other rows 0.2.
        if (item->lightSweep2) {
            co_await Seconds(sweepInterval);
            item->lightSweep2->Play();
        }
        co_await Seconds(sweepInterval);
        item->PlayBadgeAnimation();
    }
}

}  // namespace Quillmoor
