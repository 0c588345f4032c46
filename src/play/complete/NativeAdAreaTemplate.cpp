/*
 * Builds the node tree of the advert view in code and binds its parts to the fields of
 * `NativeAdArea`. A media box stands on the left, the icon, texts and button on the right, and the
 * badge in the upper right corner.
 */
#include "ads/native/AdChoices.h"
#include "play/complete/NativeAdArea.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildNativeAdArea(Node& root) {
    auto& area = Shape(root).Size(1000, 300).From(Anchor::UpperCenter, 0, 110).Add<NativeAdArea>();
    area.group = root.Add<CanvasGroup>();
    const auto card = Panel(root, "Content").Fill();
    area.content = card;

    // Offsets are from the card's centre: the box spans -268 - 200 = -468 to -68, which leaves 32
    // of the 1000 units free at the left edge.
    const auto media = Solid(card, "Media", style::sand).Size(400, 224).At(-268, 8);
    area.rectMedia = media;
    area.imageMediaBackground = media;
    area.rectLoading = Art(media, "ImageLoading", "spinner").Size(80).Tint(style::stone);

    area.rectIcon = Box(card, "Icon").Size(72).At(-8, 84);
    area.textAdName = Label(card, "TextAdName", style::body).Size(380, 48).At(234, 98).Align(Anchor::MiddleLeft);
    area.textSponsored =
        Label(card, "TextSponsored", style::small).Size(380, 32).At(234, 60).Align(Anchor::MiddleLeft).Key("Ad");
    area.textBody = Label(card, "TextBody", style::small).Size(510, 68).At(212, 8).Align(Anchor::MiddleLeft).Wrap();
    area.rectCallToAction = WideButton(card, "CallToAction", Tone::Primary).Size(510, 84).At(212, -72).Caption("");
    // Found among the button's children, so the button has to be built first.
    area.textCallToAction = area.rectCallToAction->GetInChildren<Text>();

    // Spans 434 to 470, just clear of the name, which ends at 234 + 190 = 424.
    const auto badge = Picture(card, "AdChoices").Size(36).At(452, 108);
    area.adChoices = badge.Add<AdChoices>();
    area.adChoices->image = badge;
    area.adChoices->text = Label(badge, "Text", style::small).Size(0);
    area.adChoices->canvasGroup = badge.Add<CanvasGroup>();
}

}  // namespace

const Prefab NativeAdArea::prefab{"NativeAdArea", BuildNativeAdArea};

}  // namespace Quillmoor
