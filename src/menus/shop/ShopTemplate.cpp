/*
 * Builds the node trees of the shop: the overlay, the scrolling list and the three kinds of row.
 * The overlay knows the list by name alone and loads it when the shop opens; the list in turn
 * holds the row builders as prefabs and makes rows from them for the products. MakeRow puts the
 * ShopItem on the root but answers the card, so each row builder fetches the item from the root
 * and fills in its references. Those it leaves alone stay null, which ShopItem allows for the
 * optional ones.
 */
#include "menus/MenuKit.h"
#include "menus/shop/CanvasShop.h"
#include "menus/shop/CanvasShopContent.h"
#include "services/ImageTheme.h"
#include "services/TextLocalization.h"
#include "ui/widgets/LightSweep.h"
#include "ui/widgets/ScrollUIAutoActive.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float rowHeight = 200;
constexpr Vec2 buttonSize{280, 124};
constexpr float buttonX = 312;

// The position in the list is what a product's goldImageIndex refers to: 3 shows coin_pack3, and
// anything above 6 makes the lookup in ShopItem throw.
std::vector<SpritePtr> CoinPacks() {
    std::vector<SpritePtr> packs;
    for (int size = 0; size < 7; ++size) packs.push_back(ArtSprite("coin_pack" + std::to_string(size)));
    return packs;
}

/// Answers the card that the row's pieces go on. `headroom` is left free above it.
Node& MakeRow(Node& root, float height, float headroom = 0) {
    // With a height of 430 and a headroom of 30, the root asks for 460 and the card moves down by
    // 15, so the 30 spare units all lie above it.
    auto& item = Shape(root).Prefer(cardWidth, height + headroom).Add<ShopItem>();
    item.autoActive = root.Add<ScrollUIAutoActive>();
    item.autoActive->Content = Panel(root, "ImageShopItem").Size(cardWidth, height).At(0, -headroom / 2);
    return *item.autoActive->Content;
}

PurchaseButton& MakePurchaseButton(ButtonPiece button) {
    auto& purchase = button.Add<PurchaseButton>();
    purchase.button = button;
    // This has to sit on the button's own node, since IAPButton looks there for the Button it
    // listens to.
    purchase.iapButton = button.Add<IAPButton>();
    return purchase;
}

/// The list starts the sweeps, one row after another.
LightSweep& AddWaitingSweep(Node& parent, float width, float radius) {
    LightSweep& sweep = AddLightSweep(parent, width, radius, {0, 0, 0, 14});
    sweep.playOnAwake = false;
    return sweep;
}

// Answers the sweep instead of storing it, because it is the first sweep of some rows and the
// second of the bundle row.
LightSweep& AddPriceButton(ShopItem& item, Node& card, float y) {
    const auto button =
        WideButton(card, "ButtonPurchase", Tone::Primary).Size(buttonSize.x, buttonSize.y).At(buttonX, y);
    LightSweep& sweep = AddWaitingSweep(button, buttonSize.x, 44);
    // The caption starts empty and ShowGoods writes the price into it. The text is found by its
    // node's name, so the two must agree.
    item.textPrice = button.Caption("").node().Find("Text")->Get<Text>();
    item.purchaseButton = MakePurchaseButton(button);
    return sweep;
}

Node& AddBadge(Node& holder, std::string_view name, std::string_view key, Color color) {
    const auto ribbon = Art(holder, name, "ribbon").Size(480, 92).Tint(color);
    Label(ribbon, "Text", style::caption).FontSize(42).Key(key).Fill({70, 4, 70, 22});
    return ribbon;
}

void BuildCoinRow(Node& root) {
    Node& card = MakeRow(root, rowHeight);
    auto& item = *root.Get<ShopItem>();
    item.imageGold = Picture(card, "ImageGold").Size(164).At(-370, 10);

    const auto amount = Column(card, "Amount", 0).Size(410, 160).At(-50, 8);
    amount->childAlignment = Anchor::MiddleLeft;
    item.textGold = Label(amount, "TextGold", style::heading).FontSize(72);
    item.saleLocalization = Label(amount, "TextSale", style::small).Tint(style::orange).Add<TextLocalization>();
    item.lightSweep = AddPriceButton(item, card, 8);
}

void BuildBundleRow(Node& root) {
    // The headroom makes space for the badge at the card's top edge.
    Node& card = MakeRow(root, 430, 30);
    auto& item = *root.Get<ShopItem>();

    const auto goods = Pill(card, "Goods", style::sand).Radius(40).Size(cardWidth - 56, 236).At(0, 70);
    // The goods sweep first and the price button follows 0.2 seconds later, as the list plays
    // lightSweep before lightSweep2.
    item.lightSweep = AddWaitingSweep(goods, cardWidth, 40);
    Art(goods, "ImageGlow", "glow").Size(300, 230).At(-320, 0).Tint(style::gold);
    item.imageGold = Picture(goods, "ImageGold").Size(200).At(-320, 22);
    item.textGold = Label(goods, "TextGold", style::note).FontSize(58).Size(260, 80).At(-320, -72);
    item.textBonus = Label(goods, "TextBonus", style::note).Size(140, 60).At(-200, 60).Rotate(10);

    const auto extras = Row(goods, "Extras", 22).Size(620, 200).At(135, -8);
    // All three texts show the same number, the product's item count, since a sale grants that
    // many of each kind.
    for (const char* sprite : {"item_hint", "item_magnifier", "item_shuffle"}) {
        const auto picture = Art(Box(extras, "Item").Size(128), "ImageItem", sprite).Size(120).At(0, 14);
        item.itemTexts.push_back(Label(picture, "TextCount", style::body).Size(120, 64).At(0, -88));
    }
    item.imageRemoveAds = Art(extras, "ImageRemoveAds", "no_ads").Size(140);

    const auto name = Label(card, "TextSale", style::heading).Size(560, 100).At(-160, -120).Align(Anchor::MiddleLeft);
    item.saleLocalization = name.Add<TextLocalization>();
    item.lightSweep2 = AddPriceButton(item, card, -122);

    // The holder carries the position so that the badges themselves rest at x 0, where the shaking
    // returns them. Both can share it, because a product has one promoteSale value and so shows
    // one of them at most.
    const auto badge = Box(card, "Badge").From(Anchor::UpperCenter, 135, -12);
    item.imageMostPopular = AddBadge(badge, "ImageMostPopular", "Most Popular", style::red);
    item.imageBestValue = AddBadge(badge, "ImageBestValue", "Best Value", style::orange);
}

void BuildRemoveAdsRow(Node& root) {
    Node& card = MakeRow(root, rowHeight);
    auto& item = *root.Get<ShopItem>();
    // ShowGoods switches this picture by the product's removeAds, so a product in this row needs
    // that flag to have a picture at all.
    item.imageRemoveAds = Art(card, "ImageRemoveAds", "no_ads").Size(144).At(-370, 8);
    Label(card, "TextName", style::heading)
        .FontSize(58)
        .Key("Remove Ads")
        .Size(410, 150)
        .At(-50, 8)
        .Wrap()
        .Align(Anchor::MiddleLeft);

    const auto restore =
        WideButton(card, "ButtonRestore", Tone::Secondary).Size(buttonSize.x, buttonSize.y).At(buttonX, 8);
    restore.Caption("Restore").Add<RestoreButton>();
    item.restoreButton = MakePurchaseButton(restore);
    item.lightSweep = AddPriceButton(item, card, 8);
}

void BuildShopContent(Node& root) {
    auto& content = Shape(root).Fill().Add<CanvasShopContent>();
    // The order follows the numbers of ProductInfo::Style: 0 makes a coin row, 1 a bundle and 2
    // the removal of ads. A new style needs its builder at the matching place.
    content.preShopItems = {
        {"Pre_ShopItem1", BuildCoinRow}, {"Pre_ShopItem2", BuildBundleRow}, {"Pre_ShopItem3", BuildRemoveAdsRow}};
    content.goldSprites = CoinPacks();

    // Opened from a dialog, the shop has a level behind it, which must not show between the rows.
    const auto landscape = Picture(root, "ImageLandscape").Fill().Fit(Image::Fit::Cover).Blocking();
    landscape.Add<ImageTheme>().imageBackground = landscape;

    // The scroll view lies inside the mask and the title directly on the root, so the title
    // neither scrolls nor is masked with the rows.
    content.contentBannerMask = AddContentBannerMask(root);
    ScrollView& view = AddScrollView(*content.contentBannerMask);
    const auto plane = AddScrollPlane(view.node(), 22, {0, 36, 0, 50});
    // CanvasShopContent::Init dereferences this group for the unfolding, so the plane cannot do
    // without it.
    plane.Add<CanvasGroup>();
    // Both references name one node, so that SetScrollPosition moves the very plane that the view
    // scrolls.
    view.content = content.rectScrollPlane = plane;
    content.layoutGroup = plane;
    AddTitle(root, "Shop");
}

void BuildCanvasShop(Node& root) {
    GameCanvas& overlay = MakeOverlay(root, style::order::overlay);
    auto& shop = root.Add<CanvasShop>();
    shop.gameCanvas = overlay;
    // Must match the last part of the path registered at the end, or the list is not found.
    shop.preShopContentName = "Pre_ShopContent";
    shop.artwork = CoinPacks();
    // These are the pictures the row builders name. One missing here would still appear, but would
    // not be decoded ahead.
    for (const char* name : {"no_ads", "item_hint", "item_magnifier", "item_shuffle", "ribbon", "glow"}) {
        shop.artwork.push_back(ArtSprite(name));
    }
    Answer(overlay.OnShow, shop, &CanvasShop::Show);
    Answer(overlay.OnShowComplete, shop, &CanvasShop::ShowComplete);
    Answer(overlay.OnHide, shop, &CanvasShop::Hide);
    Answer(overlay.OnHideComplete, shop, &CanvasShop::HideComplete);
    Answer(overlay.OnEscape, shop, &CanvasShop::Escape);
}

// The variable is not read again; its initialiser does the work, by registering the builder at
// program start.
const auto shopContent = Prefab::Register("Prefabs/CanvasContent/Pre_ShopContent", BuildShopContent);

}  // namespace

const Prefab CanvasShop::prefab{"CanvasShop", BuildCanvasShop};

}  // namespace Quillmoor
