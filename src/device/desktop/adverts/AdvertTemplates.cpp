/*
 * Builds the node trees of the demo adverts and updates the countdown of the full-screen one.
 * Banner and FullScreen both start from Sheet, while Native places bare pictures. Some child names
 * are a contract: ShowProgress finds "Progress" and "TextCountdown" by name in a tree that
 * FullScreen made.
 */
#include "device/desktop/adverts/AdvertTemplates.h"

#include <fmt/core.h>

#include "device/desktop/DemoLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor::AdvertTemplates {
namespace {

using namespace demo;

/// As wide as the screen, and no touch gets through it.
Node& Sheet(Node& layer, std::string_view name, float anchorTop, float height) {
    // The anchors span the full width, so a width of 0 adds nothing to it. The height works the
    // same way: an `anchorTop` of 0 leaves exactly `height`, and 1 with a height of 0 fills the
    // layer.
    Node& sheet = Child(layer, name, {}, {0, height});
    sheet.anchorMin = {0, 0};
    sheet.anchorMax = {1, anchorTop};
    Plate(sheet, slate).raycastTarget = true;
    return sheet;
}

void AdTag(Node& tag) {
    Plate(tag, yellow, 14);
    // Takes its size from the tag, which must therefore be sized before this call.
    Line(Child(tag, "Text", {}, tag.sizeDelta), "AD", 38, slate);
}

Node& InCorner(Node& sheet, std::string_view name, Anchor corner, Vec2 position, Vec2 size) {
    Node& child = Child(sheet, name, position, size);
    // With both anchors on one point the child keeps its size, and `position` is an offset from
    // that corner. From the upper right, {-110, -110} leads inwards, left and down.
    child.anchorMin = child.anchorMax = FractionOf(corner);
    return child;
}

std::string_view TitleOf(AdvertKind kind) {
    if (kind == AdvertKind::Rewarded) return "Demo rewarded video";
    return kind == AdvertKind::AppOpen ? "Demo app-open advert" : "Demo interstitial";
}

}  // namespace

Node& Banner(Node& layer) {
    // Starts at the bottom edge; AdvertScreen rewrites the vertical anchors and pivot to move it.
    Node& banner = Sheet(layer, "DemoBanner", 0, bannerHeight);
    AdTag(InCorner(banner, "Tag", Anchor::MiddleLeft, {96, 0}, {96, 60}));
    Line(Child(banner, "TextTitle", {0, 26}, {700, 70}), "Demo banner", 52, Color::White());
    Line(Child(banner, "TextNote", {0, -34}, {700, 50}), "A placeholder, not a real advert", 32, paleInk);
    return banner;
}

Node& FullScreen(Node& layer, AdvertKind kind) {
    const bool isVideo = kind == AdvertKind::Rewarded;
    Node& sheet = Sheet(layer, "DemoAdvert", 1, 0);
    AdTag(InCorner(sheet, "Tag", Anchor::UpperLeft, {108, -110}, {96, 60}));

    Node& close = InCorner(sheet, "ButtonCloseAdvert", Anchor::UpperRight, {-110, -110}, {120, 120});
    Plate(close, lightSlate, 60);
    Glyph(close, "x", 60, Color::White());
    // AdvertScreen looks for a Button among the children to learn of the closing tap, so a second
    // one here could be taken for it.
    close.Add<Button>();

    Node& picture = Child(sheet, "Picture", {0, 260}, {800, 520});
    Plate(picture, lightSlate, 40);
    Glyph(picture, isVideo ? "play" : "squares-four", 220, paleInk);
    Line(Child(sheet, "TextTitle", {0, -110}, {960, 100}), TitleOf(kind), 72, Color::White());
    Line(Child(sheet, "TextNote", {0, -200}, {960, 60}),
         isVideo ? "Watch to the end to earn the reward" : "A placeholder, not a real advert", 42, paleInk);

    Node& track = Child(sheet, "Track", {0, -340}, {800, 16});
    Plate(track, lightSlate);
    Plate(Child(track, "Progress", {}, track.sizeDelta), yellow);
    // Left empty until ShowProgress fills it, which AdvertScreen does as soon as it has opened the
    // advert.
    Line(Child(sheet, "TextCountdown", {0, -410}, {960, 60}), "", 42, paleInk);
    return sheet;
}

void ShowProgress(Node& fullScreen, double played, double duration) {
    fullScreen.Find("Progress")->Get<Image>()->fillAmount = Clamp01(static_cast<float>(played / duration));
    fullScreen.Find("TextCountdown")->Get<Text>()->text = fmt::format("Ends in {} s", std::ceil(duration - played));
}

Node& Native(Node& layer, const Rect& media, const Rect& icon) {
    Node& view = layer.AddChild("DemoNativeAdvert");
    for (const Rect& area : {media, icon}) {
        Node& picture = Child(view, "Picture", area.Center(), area.Size());
        Plate(picture, lightSlate, 16);
        // Half the shorter side keeps the glyph inside a long, narrow area: 300 by 200 gives a
        // size of 100.
        Glyph(picture, "squares-four", std::min(area.Width(), area.Height()) / 2, paleInk);
    }
    return view;
}

}  // namespace Quillmoor::AdvertTemplates
