/*
 * Builds the native advert's layout in code and registers the builder as a prefab. BuildNativeAd
 * puts a UniNativeAdObject on the root and stores the labels, boxes and button in its fields,
 * which the component later fills with texts or measures for the SDK. BuildBadge does the same for
 * the AdChoices corner.
 */
#include "ads/native/AdChoices.h"
#include "ads/native/UniNativeAdObject.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

/// An advertiser's words are never read as tags.
TextPiece AdvertText(Node& parent, std::string_view name, const style::TextStyle& text) {
    const TextPiece label = Label(parent, name, text).Align(Anchor::MiddleLeft);
    label->format.richText = false;
    return label;
}

AdChoices& BuildBadge(Node& badge) {
    auto& choices = badge.Add<AdChoices>();
    choices.canvasGroup = badge.Add<CanvasGroup>();
    choices.image = Picture(badge, "Image").Size(40).Dock(Anchor::MiddleRight);
    // The 48 on the right keeps the text clear of the picture docked there: 40 for its size and 8
    // for a gap.
    choices.text = AdvertText(badge, "Text", style::small).Fill({.right = 48}).Align(Anchor::MiddleRight);
    Tappable(badge).OnClick(choices, &AdChoices::AdChoicesTapped);
    return choices;
}

void BuildNativeAd(Node& root) {
    auto& advert = root.Add<UniNativeAdObject>();
    Shape(root).Size(1000, 440);
    Panel(root, "Plate").Fill();

    // Counted from the middle of the 1000 by 440 root, this box spans x -460 to -60, and the
    // column beside it runs from -30 to 460.
    advert.mediaView = Box(root, "MediaView").Size(400, 300).At(-260, 30);
    advert.socialContext = AdvertText(root, "TextSocialContext", style::small).Size(400, 50).At(-260, -160);

    advert.iconImage = Box(root, "IconImage").Size(100).At(20, 130);
    advert.advertiserName = AdvertText(root, "TextAdvertiser", style::small).Size(370, 50).At(275, 105);
    advert.sponsored = AdvertText(root, "TextSponsored", style::small).Size(130, 50).At(155, 155).Tint(style::orange);
    advert.adChoices = BuildBadge(Box(root, "AdChoices").Size(230, 44).At(345, 158));
    advert.headline = AdvertText(root, "TextHeadline", style::body).Size(490, 64).At(215, 35);
    advert.body = AdvertText(root, "TextBody", style::small).Size(490, 76).At(215, -35).Wrap();

    const ButtonPiece button = WideButton(root, "ButtonCallToAction", Tone::Secondary).Size(490, 104).At(215, -135);
    // FillLayout finds this label with GetInChildren, so it must stay beneath the button.
    AdvertText(button, "Text", style::caption).Fill({24, 8, 24, 20}).Align(Anchor::MiddleCenter);
    advert.callToActionButton = button;
}

}  // namespace

const Prefab UniNativeAdObject::prefab = Prefab::Register("Prefabs/Ads/Pre_UniNativeAdObject", BuildNativeAd);

}  // namespace Quillmoor
