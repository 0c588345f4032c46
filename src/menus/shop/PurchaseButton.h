#pragma once

#include "config/ProductInfo.h"
#include "device/PurchaseService.h"
#include "engine/ui/Button.h"

namespace Quillmoor {

/// Asks the store for one product when its node's button is tapped.
class IAPButton : public Component {
public:
    std::string productId;
    Event<const Product&> onPurchaseComplete;

protected:
    void Awake() override;
};

/// Ties a row's button to its product.
class PurchaseButton : public Component {
public:
    using OnClick = std::function<void()>;
    using OnComplete = std::function<void(const ProductInfo&, const Product&)>;

    Ref<Button> button;
    Ref<IAPButton> iapButton;

    void Init(const ProductInfo& product, OnClick onClick, OnComplete onComplete);
    void PurchaseComplete(const Product& product) { onPurchaseComplete(productInfo, product); }

private:
    ProductInfo productInfo;
    OnComplete onPurchaseComplete;
};

/// Hides its button: this store restores purchases without being asked.
class RestoreButton : public Component {
public:
    /// Moves the button below its row, and makes the row that much taller.
    void updateParentShopItemHeight();

protected:
    void Start() override { node().SetActive(false); }
};

}  // namespace Quillmoor
