/*
 * Runs the shop overlay from opening to closing and carries out what a sale grants. Show builds
 * the product list and HideComplete destroys it, so shopContent is null while the shop is closed
 * and the banner and mask handlers test it first. The list gets two callbacks: one for the tap and
 * one for the finished sale. The second leads to ProcessPurchase, which hands out the goods and
 * then starts Upload as a coroutine of its own. Start must have run before a sale, since it puts
 * together the address that Upload fills in.
 */
#include "menus/shop/CanvasShop.h"

#include "ads/ControlAds.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "device/Device.h"
#include "device/HttpClient.h"
#include "menus/MenuLists.h"
#include "menus/dialogs/reward/PopBoxItemVideo.h"
#include "menus/shop/CanvasShopContent.h"
#include "save/DataManager.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"
#include "strategy/GuideStrategy.h"
#include "ui/popup/CanvasPopBox.h"
#include "util/Base64.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

constexpr std::string_view reportPath = "/WordServer/quillmoor.php?inapp_purchase_data={0}&inapp_data_signature={1}";

/// Null when there is no such member, or no object.
Json MemberOf(const Json& json, const char* name) {
    return json.contains(name) ? json[name] : Json();
}

/// The purchase data and its signature; both empty for a receipt of another form.
std::pair<std::string, std::string> ReadReceipt(const std::string& receipt) {
    // Payload is text that holds JSON of its own, so it takes a second parse to reach the two
    // members inside.
    const Json payload = ParseJson(TextOf(MemberOf(ParseJson(receipt), "Payload")));
    const Json data = MemberOf(payload, "json"), signature = MemberOf(payload, "signature");
    if (!data.is_null() && !signature.is_null()) return {TextOf(data), TextOf(signature)};
    Log::Warning("The store's receipt has no purchase data or no signature");
    return {};
}

}  // namespace

void CanvasShop::Start() {
    serverCheckUrl = Device::Current().contentServer + std::string(reportPath);
    for (const SpritePtr& sprite : artwork) Sprite::DecodeAhead(sprite, *this);
    // These subscriptions outlast the lists, which come and go with each opening, so the handler
    // may be called with no list at all.
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float height) { OnBannerVisibility(height); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float) { OnBannerInvisibility(); });
}

void CanvasShop::Show() {
    // A list whose hiding has not completed is used again, which is why the scroll position is
    // reset even though a new list would not need it.
    if (!shopContent) GenerateShopContent();
    shopContent->SetScrollPosition(0, 0);
    EnableMask();
}

void CanvasShop::GenerateShopContent() {
    shopContent = FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preShopContentName)
                      .Instantiate<CanvasShopContent>(*gameCanvas->rectContent);
    shopContent->Init(GameConfig::Current().purchase.productInfos, PurchaseButtonClick,
                      std::bind_front(&CanvasShop::ProcessPurchase, this));
    MenuLists::InitMask(*shopContent->contentBannerMask);
}

void CanvasShop::HideComplete() {
    if (shopContent) std::exchange(shopContent, nullptr)->DestroySelf();
}

// The mask is on from Show to ShowComplete and again from Hide onwards, so it covers the list
// while the overlay moves.
void CanvasShop::EnableMask() {
    if (shopContent) MenuLists::SetMask(*shopContent->contentBannerMask, true);
}

void CanvasShop::DisableMask() {
    if (shopContent) shopContent->contentBannerMask->SetMaskEnable(false);
}

void CanvasShop::OnBannerVisibility(float height) {
    if (shopContent) shopContent->contentBannerMask->SetBottomOffset(height);
}

void CanvasShop::Escape() {
    ControlMain& main = *ControlMain::Instance;
    const bool isOverItemVideo = PopBoxItemVideo::isShow();
    // The flag flips on each call. With a video loaded, the first escape turns false into true and
    // offers the coins; the second turns it back to false and leaves, so the next visit can offer
    // them again.
    IsShowFressCoins = main.IsRewardLoaded() && !IsShowFressCoins && !isOverItemVideo;
    if (IsShowFressCoins) {
        gameCanvas->HideContent();
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::FreeCoins, false);
        return ControlCanvas::Instance->HideBlackBackground();
    }

    ControlCanvas::Instance->HideCanvas();
    if (StateSave == ControlCanvasState::Main) main.DisplayCanvasMain(false);
    // Over the item video the game is shown whatever StateSave holds.
    if (StateSave == ControlCanvasState::Game || isOverItemVideo) main.ShowCanvasGame();
}

void CanvasShop::PurchaseButtonClick() {
    ControlMain::Instance->CancelInterstitial();
    ControlMain::Instance->PlaySoundClick();
}

void CanvasShop::ProcessPurchase(const ProductInfo& productInfo, const Product& product) {
    ControlMain& main = *ControlMain::Instance;
    if (productInfo.removeAds) {
        main.SetIsBuyAds(true);
        main.CheckBanner();
    }
    main.Bonus(productInfo.coin);
    // Each kind gets the full count: an item count of 3 gives three hints, three magnifiers and
    // three shuffles.
    for (const GameItemType type : {GameItemType::Hint, GameItemType::Magnifier, GameItemType::Shuffle}) {
        DataManager::AddItemCount(type, productInfo.item);
    }
    GuideStrategy::CheckGuideGameItemFromShop();
    Run(Upload(product));
}

// Takes the product by value, because the coroutine still needs it after the caller's reference
// may be gone.
Routine CanvasShop::Upload(Product product) {
    const auto [data, signature] = ReadReceipt(product.receipt);
    // Base64 may contain +, / and =, which have a meaning of their own in a query, so a + has to
    // travel as %2B.
    const auto request = Device::Current().http.Get(
        Format(serverCheckUrl, PercentEncode(ToBase64(data)), PercentEncode(ToBase64(signature))));
    co_await Until([&] { return request->IsDone(); });

    // Only the exact body "yes" counts. Anything else skips the analytics and leaves the granted
    // goods as they are.
    if (!request->Succeeded() || request->Body() != "yes") co_return;
    FlurryAnalyticsManager::LogPurchaseItem(product.id);
    ContrastStrategy::LogAdsTestPurchase(product.id);
}

}  // namespace Quillmoor
