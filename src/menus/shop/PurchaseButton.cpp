/*
 * Carries a tap to the store and the finished sale back to the shop. IAPButton knows just a
 * product id and raises an event with what was sold; PurchaseButton adds the ProductInfo that the
 * shop needs to grant the goods.
 */
#include "menus/shop/PurchaseButton.h"

#include "device/Device.h"
#include "engine/ui/Layout.h"

namespace Quillmoor {

void IAPButton::Awake() {
    node().Get<Button>()->onClick.Subscribe(*this, [this] {
        // The product id is read at the tap, so Init may set it after Awake. The store can answer
        // much later, and the Ref tells whether this button still exists then.
        Device::Current().store.Purchase(productId, [self = Ref<IAPButton>(this)](const Product& product) {
            if (self) self->onPurchaseComplete.Raise(product);
        });
    });
}

void PurchaseButton::Init(const ProductInfo& product, OnClick onClick, OnComplete onComplete) {
    productInfo = product;
    onPurchaseComplete = std::move(onComplete);
    button->onClick.Subscribe(*this, std::move(onClick));
    iapButton->productId = product.id;
    iapButton->onPurchaseComplete.Subscribe(*this, [this](const Product& sold) { PurchaseComplete(sold); });
}

void RestoreButton::updateParentShopItemHeight() {
    constexpr float extraHeight = 130;
    constexpr float rowHeight = 330;
    node().anchoredPosition.y -= extraHeight;
    for (Node* parent = node().Parent(); parent; parent = parent->Parent()) {
        if (parent->name.starts_with("Pre_ShopItem1")) {
            if (auto* element = parent->Get<LayoutElement>()) element->preferredHeight = rowHeight;
            return;
        }
        if (parent->name.starts_with("ImageShopItem")) parent->sizeDelta.y += extraHeight;
    }
}

}  // namespace Quillmoor
