/*
 * Builds in code the node trees for the word panel, the level intro and the bottom strip, and
 * registers them as prefabs. Each builder adds its component to the root and fills in the
 * references that the component later uses without checking, so a reference left out here fails
 * only when the game is running. The bottom strip's content is registered separately, under a path
 * that the strip loads by name.
 */
#include "play/complete/CompleteTemplate.h"
#include "play/complete/CongratsQuads.h"
#include "play/complete/NativeAdArea.h"
#include "play/panel/BibleTextArea.h"
#include "play/panel/CanvasBottomContent.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/CanvasGameTips.h"
#include "play/panel/CanvasImagesBottom.h"
#include "play/panel/ImageSelect.h"
#include "play/panel/PictureArea.h"
#include "play/panel/TextGameTips.h"
#include "services/look/Kit.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowScale.h"

namespace Quillmoor {
namespace {

using namespace kit;

/// Swings to both sides, less and less.
float Wobble(float t, float swings) {
    // Starts and ends at zero as t goes from 0 to 1, so the bubble comes to rest where it began.
    // With 4 swings the first peak is near t = 1/16, where the sine is 1 and the damping 15/16: a
    // 22-unit shake reaches about 20.6.
    return std::sin(Radians(360 * swings * t)) * (1 - t);
}

void AddTitle(CanvasGameText& host, Node& root) {
    const auto plate =
        Pill(root, "ImageLevel", style::glass).Size(350, 88).From(Anchor::UpperCenter, 0, -style::topRow);
    plate.Add<UIAlphaNew>();
    host.imageLevel = plate;
    host.textLevel = Label(Box(plate, "Line").At(0, -6), "TextLevel", style::caption).FontSize(50).Size(306, 76);
}

void AddBubble(CanvasGameText& host, Node& root) {
    constexpr float height = 100;
    auto& select = Box(root, "ImageSelect").Size(height).From(Anchor::UpperCenter, 0, -820).Add<ImageSelect>();
    select.group = select.node().Add<CanvasGroup>();
    // Starts invisible to match isShown, which is false at first; otherwise the first Hide would
    // be skipped as already done.
    select.group->alpha = 0;
    host.imageSelect = select;

    const auto bubble = Themed(select.node(), "Bubble", "button_accent").Size(height);
    bubble->sliceScale = 0.7f;
    auto& row = bubble.Add<LinearLayout>();
    row.direction = Axis::Horizontal;
    // The bubble's width follows its text plus this padding, so it grows with each letter.
    row.padding = {42, 0, 42, 10};
    bubble.Add<SizeFitter>().fitWidth = true;
    select.text = Label(bubble, "TextSelect", style::caption).FontSize(62).NoShrink();

    // Sets offset and rotation together, so a clip that interrupts the other leaves no tilt or
    // shift behind.
    const auto pose = [&node = bubble.node()](float x, float degrees) {
        node.anchoredPosition.x = x;
        node.rotation = degrees;
    };
    select.anim = bubble.Add<ClipPlayer>();
    // The clip names must match the strings that ImageSelect plays.
    select.anim->clips["Vibration"] = {0.4f, [pose](float t) { pose(22 * Wobble(t, 4), 0); }};
    select.anim->clips["Shake"] = {0.45f, [pose](float t) { pose(0, 10 * Wobble(t, 3)); }};
}

void BuildCanvasGameText(Node& root) {
    MakeFadingLayer(root, style::order::wordPanel);
    auto& host = root.Add<CanvasGameText>();
    host.prePictureArea = PictureArea::prefab;
    host.preBibleText = BibleTextArea::prefab;
    host.rectUnbelievable = Box(root, "RectUnbelievable").From(Anchor::UpperCenter, 0, -930);
    AddTitle(host, root);
    AddBubble(host, root);
    AddLevelCompleteScreen(host);
}

void BuildCanvasGameTips(Node& root) {
    MakeFadingLayer(root, style::order::levelIntro);
    // Scale 0 keeps the title out of sight until Display brings it up.
    const auto title = Label(root, "TextGameTips", style::banner).FontSize(150).Size(860, 220).Scale(0);
    title.Add<UIScaleTwo>();
    root.Add<CanvasGameTips>().textGameTips = title.Add<TextGameTips>();
}

void BuildBottomContent(Node& root) {
    auto& content = Shape(root).Fill().Add<CanvasBottomContent>();
    content.rectImageBottom =
        Solid(root, "ImageBottom", style::shade.WithAlpha(0.2f)).Dock(Anchor::LowerCenter).FillWidth(185);
    content.preCongratsQuads = CongratsQuads::prefab;
    content.preNativeAdArea = NativeAdArea::prefab;
}

void BuildCanvasImagesBottom(Node& root) {
    MakeFadingLayer(root, style::order::bottomStrip);
    // Must equal the last part of the path registered for the content below, or loading it by name
    // finds nothing.
    root.Add<CanvasImagesBottom>().preBottomContentName = "Pre_BottomContent";
}

const auto bottomContent = Prefab::Register("Prefabs/CanvasContent/Pre_BottomContent", BuildBottomContent);

}  // namespace

const Prefab CanvasGameText::prefab{"CanvasGameText", BuildCanvasGameText};
const Prefab CanvasGameTips::prefab{"CanvasGameTips", BuildCanvasGameTips};
const Prefab CanvasImagesBottom::prefab{"CanvasImagesBottom", BuildCanvasImagesBottom};

}  // namespace Quillmoor
