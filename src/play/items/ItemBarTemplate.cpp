/*
 * Describes the item bar in code and makes it available as prefabs. The canvas prefab ties the
 * showing and hiding of its content to `CanvasGameButton`, which then instantiates the button
 * content and the skip button built here; the content in turn holds the item button prefab for its
 * three slots. The builders fill in the references that the components use later.
 */
#include "config/GameConfig.h"
#include "play/bonus/ButtonBonus.h"
#include "play/items/ButtonGameItem.h"
#include "play/items/ButtonRewardVideo.h"
#include "play/items/CanvasGameButton.h"
#include "play/items/GameButtonContent.h"
#include "services/look/Kit.h"
#include "ui/GameCanvas.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float barHeight = 185;
constexpr float buttonSize = 128;
/// The buttons keep to the width of a phone on any screen.
constexpr float barWidth = 1080;
constexpr style::TextStyle tag{.size = 34, .color = style::white};

/// A coin and an amount, on a plate over the lower rim of a round button.
TextPiece PriceTag(Node& plate) {
    Pill(Shape(plate).Size(118, 46).At(0, -56), "Plate", style::night).Fill();
    // The coin, 40 wide and centred 23 from the left, ends at 43, and the text's inset of 44
    // starts just past it.
    Art(plate, "ImageCoin", "coin").Size(40).From(Anchor::MiddleLeft, 23, 0);
    return Label(plate, "TextPrice", tag).Fill({44, 2, 8, 2});
}

void BuildGameItem(Node& root) {
    auto& item = Shape(root).Size(166, 150).Add<ButtonGameItem>();
    item.group = root.Add<CanvasGroup>();
    // The body jiggles inside the root, so the row that places the root isn't disturbed. It must
    // rest at zero, where `HintJiggle` ends.
    item.rect = Box(root, "Body").Size(buttonSize);
    const auto plate = Themed(*item.rect, "ImagePlate", "button_round").Size(buttonSize);
    item.button = Tappable(root);
    item.button->targetImage = plate;
    item.spriteMagnifier = ArtSprite("item_magnifier");
    item.spriteHint = ArtSprite("item_hint");
    item.spriteShuffle = ArtSprite("item_shuffle");
    item.imageItem = Picture(*item.rect, "ImageItem", item.spriteMagnifier).Size(92).Pivot(0.5f, 0.45f);

    const auto badge = Art(*item.rect, "Count", "badge").Size(56).At(48, 48);
    // Stock and price have a group each, so that `SetCount` can fade one in while the other fades
    // out.
    item.groupCount = badge.Add<CanvasGroup>();
    item.textCount = Label(badge, "TextCount", tag).Fill(6);
    const auto price = Box(*item.rect, "Price");
    item.groupPrice = price.Add<CanvasGroup>();
    item.textPrice = PriceTag(price);
}

void AddVideoButton(Node& bar) {
    const auto video = Box(bar, "ButtonVideo").Size(buttonSize).From(Anchor::MiddleLeft, 276, 0);
    auto& widget = video.Add<ButtonRewardVideo>();
    widget.group = video.Add<CanvasGroup>();
    // Invisible until `CheckReward` has asked, in `Start`, whether a video is loaded.
    widget.group->alpha = 0;
    const auto button = Tappable(video);
    button->targetImage = Art(video, "ImageVideo", "video").Size(116).At(0, 8);
    button->onClick.Subscribe(widget, GameButtonContent::OnClickVideo);
    PriceTag(Box(video, "Reward")).Literal("+" + std::to_string(GameConfig::Current().ads.rewardVideoBonus));
}

void BuildButtonContent(Node& root) {
    auto& content = Shape(root).Dock(Anchor::LowerCenter).FillWidth(barHeight).Add<GameButtonContent>();
    content.preGameItem = ButtonGameItem::prefab;
    const auto bar = Box(root, "Buttons").Size(barWidth, barHeight).At(0, -4);
    content.buttonBonus =
        ButtonBonus::prefab.Instantiate<ButtonBonus>(Box(bar, "Bonus").From(Anchor::MiddleLeft, 110, 0));
    AddVideoButton(bar);

    // A slot is as wide as its button, so that the items that are not yet enabled leave no gaps.
    const auto items = Row(bar, "Items", 0).Size(600, barHeight).Dock(Anchor::MiddleRight, -26, 0);
    items->childAlignment = Anchor::MiddleRight;
    // From left to right in this order; three buttons of 166 take 498 of the 600.
    content.rectShuffle = Row(items, "Shuffle", 0);
    content.rectHint = Row(items, "Hint", 0);
    content.rectMagnifier = Row(items, "Magnifier", 0);
}

void BuildSkipLevelButton(Node& root) {
    // Fits the gap between video and items: 180 wide around -88, it spans -178 to 2, while the
    // video ends at -200 and three items begin at 16. Its height is the middle of the bar, which
    // is lowered by 4 as well.
    MakeWideButton(root, Tone::Accent)
        .Size(180, 100)
        .From(Anchor::LowerCenter, -88, barHeight / 2 - 4)
        .Caption("Skip")
        .ClickSound();
    auto& group = root.Add<GroupItem>();
    // Hidden by default: `ShowContent` shows it only if an offer holds.
    group.blocksRaycasts = group.interactable = group.isPop = group.isDefaultHide = true;
}

void BuildCanvasGameButton(Node& root) {
    auto& bar = root.Add<CanvasGameButton>();
    bar.gameCanvas = MakeOverlay(root, style::order::itemBar);
    bar.gameCanvas->OnShowContent.Subscribe(bar, [&bar] { bar.ShowContent(); });
    bar.gameCanvas->OnHideContentComplete.Subscribe(bar, [&bar] { bar.HideContentComplete(); });
    bar.preSkipLevelButton = {"ButtonSkipLevel", BuildSkipLevelButton};
}

// `ShowContent` finds this by its path, so the last part must stay equal to
// `preButtonContentName`.
const Prefab buttonContent = Prefab::Register("Prefabs/CanvasContent/Pre_GameButtonContent", BuildButtonContent);

}  // namespace

const Prefab ButtonGameItem::prefab = Prefab::Register("Prefabs/Common/Pre_ButtonGameItem", BuildGameItem);
const Prefab CanvasGameButton::prefab{"CanvasGameButton", BuildCanvasGameButton};

}  // namespace Quillmoor
