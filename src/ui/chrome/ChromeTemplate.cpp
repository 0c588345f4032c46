/*
 * Builds the node trees behind the chrome prefabs and wires their buttons and references to the
 * components. The background, the back button and the coin counter share `MakeFadingLayer`; the
 * black cover gets a plain layer because it fades its own group. `AddContentBannerMask` is a
 * building block for the templates of other overlays.
 */
#include "services/ImageTheme.h"
#include "services/look/Kit.h"
#include "ui/chrome/BlackCover.h"
#include "ui/chrome/CanvasBackground.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/chrome/ContentBannerMask.h"
#include "ui/follow/FollowAlpha.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildBackgroundContent(Node& root) {
    auto& content = root.Add<BackgroundContent>();
    content.group = root.Add<CanvasGroup>();
    content.imageBackground = Picture(root, "ImageBackground");
}

void BuildCanvasBackground(Node& root) {
    MakeFadingLayer(root, style::order::background);
    // The nested prefab is a recipe: `CanvasBackground` instantiates it anew for each landscape it
    // shows.
    root.Add<CanvasBackground>().preBackground = {"Background", BuildBackgroundContent};
}

void BuildCanvasButtonBack(Node& root) {
    MakeFadingLayer(root, style::order::chrome);
    auto& back = root.Add<CanvasButtonBack>();
    back.button = RoundButton(root, "ButtonBack", "caret-left")
                      .Size(108)
                      .From(Anchor::UpperLeft, style::cornerMargin, -style::topRow)
                      .OnClick(back, &CanvasButtonBack::OnClickButtonBack);
}

void BuildCanvasButtonShop(Node& root) {
    MakeFadingLayer(root, style::order::chrome);
    auto& shop = root.Add<CanvasButtonShop>();
    const auto counter =
        Box(root, "ButtonShop").Size(300, 110).Pivot(1, 0.5f).From(Anchor::UpperRight, -30, -style::topRow);
    shop.button = Tappable(counter).OnClick(shop, &CanvasButtonShop::OnClickButtonShop);
    Pill(counter, "Plate", style::glass).Fill({30, 16, 14, 16});
    shop.rectImageGold = Art(counter, "ImageGold", "coin").Size(92).From(Anchor::MiddleLeft, 46, 0);
    // The insets of 96 and 76 keep the number clear of the coin, 92 wide, and of the plus, 66
    // wide.
    shop.textGold = Label(counter, "TextGold", style::caption).FontSize(50).Fill({96, 20, 76, 20});
    Art(counter, "ImagePlus", "button_plus").Size(66).From(Anchor::MiddleRight, -36, 0);
}

void BuildBlackCover(Node& root) {
    auto& cover = root.Add<BlackCover>();
    cover.group = MakeLayer(root, style::order::blackCover);
    Solid(root, "ImageBlack", Color::Black()).Fill().Blocking();
    // Added after the black picture, so that what is put in here is drawn over it.
    cover.content = Box(root, "Content");
}

}  // namespace

const Prefab CanvasBackground::prefab{"CanvasBackground", BuildCanvasBackground};
const Prefab CanvasButtonBack::prefab{"CanvasButtonBack", BuildCanvasButtonBack};
const Prefab CanvasButtonShop::prefab{"CanvasButtonShop", BuildCanvasButtonShop};
const Prefab BlackCover::prefab = Prefab::Register("Prefabs/Common/Pre_BlackCover", BuildBlackCover);

CanvasAlpha& MakeFadingLayer(Node& node, int sortingOrder) {
    // Starts transparent, so the layer stays unseen until its `CanvasAlpha` is told to display it.
    MakeLayer(node, sortingOrder).alpha = 0;
    return node.Add<CanvasAlpha>();
}

// Creates both ways of cutting the list off, in the state that `SetMaskEnable(true)` gives: the
// scroll mask on, the top strip inactive. The strip comes second and so covers the rows that slide
// beneath it. `viewport` stays unset; a template that has one assigns it.
ContentBannerMask& AddContentBannerMask(Node& parent) {
    const auto area = Box(parent, "ListArea").Fill();
    auto& mask = area.Add<ContentBannerMask>();
    mask.scrollMask = Box(area, "ScrollMask").Fill({0, ContentBannerMask::topMargin, 0, 0}).Add<Mask>();
    mask.maskTop = Box(area, "MaskTop").Dock(Anchor::UpperCenter).FillWidth(ContentBannerMask::topMargin).Inactive();
    mask.maskTop->Add<Mask>();
    // Blocking, so that a tap on the strip does not reach a row hidden under it.
    mask.imageBackground = Picture(*mask.maskTop, "ImageBackground").Dock(Anchor::UpperCenter).Blocking();
    mask.imageBackground->node().Add<ImageTheme>().imageBackground = mask.imageBackground;
    return mask;
}

}  // namespace Quillmoor
