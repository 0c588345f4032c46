#pragma once

#include "config/ProductInfo.h"
#include "device/PurchaseService.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "ui/ControlCanvasState.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

class CanvasShopContent;

/// The shop overlay. It grants a pack as soon as the store has sold it, and then reports the receipt to the content
/// server, whose answer only feeds the analytics.
class CanvasShop : public Component {
public:
    static inline Ref<CanvasShop> Instance;
    static const Prefab prefab;

    std::string preShopContentName;
    Ref<GameCanvas> gameCanvas;
    /// Decoded ahead of the first opening.
    std::vector<SpritePtr> artwork;
    /// The base screen to return to.
    ControlCanvasState StateSave = ControlCanvasState::Main;
    /// The free coins have been offered during this visit.
    bool IsShowFressCoins = false;

    void Show();
    void ShowComplete() { DisableMask(); }
    void Hide() { EnableMask(); }
    void HideComplete();
    /// Offers the free coins once, if there is a video for them; otherwise leaves.
    void Escape();

    void ProcessPurchase(const ProductInfo& productInfo, const Product& product);

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void GenerateShopContent();
    void EnableMask();
    void DisableMask();
    void OnBannerVisibility(float height);
    void OnBannerInvisibility() { OnBannerVisibility(0); }
    static void PurchaseButtonClick();
    Routine Upload(Product product);

    Ref<CanvasShopContent> shopContent;
    std::string serverCheckUrl;
};

}  // namespace Quillmoor
