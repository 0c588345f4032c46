/*
 * Fills one row of the shop from its product and animates its badge. Init shows the goods and the
 * promotion and connects the buttons; the list calls PlayBadgeAnimation later, once the row's
 * sweeps have started. Pieces that a template left out are null and are passed over, so one class
 * serves all the row templates.
 */
#include "menus/shop/ShopItem.h"

#include <fmt/core.h>

#include "engine/motion/Tween.h"
#include "services/TextLocalization.h"
#include "ui/widgets/LightSweep.h"
#include "ui/widgets/ScrollUIAutoActive.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

using PromoteSale = ProductInfo::PromoteSale;

constexpr float swellTime = 0.25f;
constexpr float swellScale = 1.25f;
constexpr float shakeTime = 0.1f;
constexpr float shakeDistance = 50;

}  // namespace

void ShopItem::Init(const ProductInfo& product, const std::vector<SpritePtr>& goldSprites,
                    const PurchaseButton::OnClick& onClick, const PurchaseButton::OnComplete& onPurchaseComplete) {
    // The copy comes first, because ShowGoods and ShowPromotion read it instead of taking the
    // product.
    productInfo = product;
    ShowGoods(goldSprites);
    ShowPromotion();
    purchaseButton->Init(product, onClick, onPurchaseComplete);
    if (restoreButton) restoreButton->Init(product, onClick, onPurchaseComplete);
    autoActive->Init(PlatformUtility::CanvasSize().y, 0);
}

void ShopItem::ShowGoods(const std::vector<SpritePtr>& goldSprites) {
    if (imageRemoveAds) imageRemoveAds->SetActive(productInfo.removeAds);
    if (textPrice) textPrice->text = fmt::format("$ {}", productInfo.price);
    if (imageGold) imageGold->sprite = goldSprites.at(productInfo.goldImageIndex);
    if (textGold) textGold->text = std::to_string(productInfo.coin);
    for (const auto& text : itemTexts) text->text = std::to_string(productInfo.item);
}

void ShopItem::ShowPromotion() {
    if (imageBestValue) imageBestValue->SetActive(productInfo.promoteSale == PromoteSale::BestValue);
    if (imageMostPopular) imageMostPopular->SetActive(productInfo.promoteSale == PromoteSale::MostPopular);
    if (saleLocalization) {
        saleLocalization->node().SetActive(!productInfo.bundleKey.empty());
        saleLocalization->insertStrings = productInfo.bundleInsert;
        if (!productInfo.bundleKey.empty()) saleLocalization->SetKey(productInfo.bundleKey);
    }
    // The bonus is the first of the strings that are also inserted into the sale text; without
    // any, its node is hidden.
    if (textBonus) {
        textBonus->node().SetActive(!productInfo.bundleInsert.empty());
        if (!productInfo.bundleInsert.empty()) textBonus->text = productInfo.bundleInsert.front();
    }
}

// The shaking has no end, so a second call would set two loops moving the same badge.
void ShopItem::PlayBadgeAnimation() {
    for (const auto& badge : {imageMostPopular, imageBestValue}) {
        if (badge && badge->IsActive()) Run(ShakeBadge(badge));
    }
}

Routine ShopItem::ShakeBadge(Ref<Node> badge) {
    while (true) {
        // One round lasts the sweep's duration plus 0.55 seconds: 0.25 to swell, 0.2 for both
        // sides and 0.1 for the return. The shrinking at the end overlaps the next wait.
        co_await Seconds(lightSweep->duration);
        ScaleTo(*badge, swellScale, swellTime);
        co_await Seconds(swellTime);
        for (const float side : {-1, 1}) {
            MoveXTo(*badge, side * shakeDistance, shakeTime);
            co_await Seconds(shakeTime);
        }
        // From 50 back to 0 is half the way from -50 to 50, so half the time keeps the pace. The
        // badge must rest at x 0 in its parent, or it would end up somewhere else.
        MoveXTo(*badge, 0, shakeTime / 2);
        co_await Seconds(shakeTime);
        ScaleTo(*badge, 1, swellTime);
    }
}

}  // namespace Quillmoor
