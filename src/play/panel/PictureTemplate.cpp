/*
 * Builds the node trees of the word panel and of the enlarged preview, and hands each component
 * the nodes it works with. Prefabs are nested: the panel holds the one for word buttons, and a
 * word button the one for letters, so that both can be instantiated as a level's words require.
 * Sizes set here are often starting values that the components read or widen in their `Init`.
 */
#include "play/panel/CanvasPicturePreview.h"
#include "play/panel/PictureArea.h"
#include "play/panel/PicturePreviewContent.h"
#include "play/panel/PictureTextLetter.h"
#include "play/panel/PictureWordButton.h"
#include "play/panel/Script.h"
#include "services/look/Kit.h"
#include "services/look/PictureLabel.h"
#include "ui/GameCanvas.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

using namespace kit;

// The height keeps the proportions of the picture data, because word buttons scale both
// coordinates of a place by the width alone.
constexpr Vec2 pictureSize{PictureLabel::pictureWidth,
                           PictureLabel::pictureWidth* PictureData::imageHeight / PictureData::imageWidth};
constexpr Vec2 frameSize = pictureSize + Vec2{36, 46};

void BuildLetter(Node& root) {
    auto& letter = Shape(root).From(Anchor::MiddleLeft, 0, 0).Size(PictureLabel::height).Add<PictureTextLetter>();
    // The Thai font is small for its size.
    letter.text =
        Label(root, "Text", style::caption).FontSize(PictureLabel::fontSize + (IsThai() ? 5 : 0)).NoShrink().Fill(-8);
}

void AddStamp(PictureWordButton& word, Node& root) {
    const auto body = Box(root, "Body");
    // One group over the whole stamp, so that a single fade shows or hides all its parts.
    word.bodyGroup = body.Add<CanvasGroup>();
    Art(body, "ImageGlow", "glow").Size(230);
    Art(body, "ImageRim", "circle").Size(96);
    // Its size of 84 inside the 96 of the rim leaves 6 on each side.
    word.imageMask = Art(body, "ImageMask", "circle").Size(84).Tint(style::green);
    // Lets `fillAmount` sweep the disc in, from the 0 that the button's `Init` sets.
    word.imageMask->fill = Image::Fill::Radial;
    Icon(body, "ImageCheck", "check").Size(58);
}

void BuildWordButton(Node& root) {
    auto& word = root.Add<PictureWordButton>();
    word.canvasGroup = root.Add<CanvasGroup>();
    word.prePictureTextLetter = {"Letter", BuildLetter};
    // The order matters: the button takes index 1 for a special word and 0 otherwise.
    word.buttonSprites = {ThemeSprite("word_label"), ThemeSprite("button_secondary")};
    AddStamp(word, root);

    // Only the two margins for now. The button adds the width of its letters once they exist.
    const auto label = Themed(root, "Word", "word_label").Size(2 * PictureLabel::margin, PictureLabel::height);
    label->sliceScale = PictureLabel::sliceScale;
    word.rectWord = label;
    word.wordGroup = label.Add<CanvasGroup>();
    word.buttonWord = Tappable(label).OnClick(word, &PictureWordButton::OnButtonClick);
    word.words = Box(label, "Letters").At(0, 1);
}

void AddFoundCount(PictureArea& area, Node& root) {
    constexpr float barWidth = 640;
    const auto track = Pill(root, "Track", style::glass).Size(barWidth, 34).From(Anchor::LowerCenter, -50, 28);
    // 632 wide, which leaves 4 at either end of the track. `PictureArea::Init` reads this width as
    // the full length.
    area.imageProgress =
        Art(track, "ImageProgress", "progress_fill").Size(barWidth - 8, 26).Dock(Anchor::MiddleLeft, 4);
    area.textComplete =
        Label(track, "TextComplete", style::note).FontSize(38).Size(140, 50).From(Anchor::MiddleRight, 72, 0);
}

void BuildPictureArea(Node& root) {
    auto& area = Shape(root).Size(frameSize.x, frameSize.y + 62).Dock(Anchor::UpperCenter, 0, -156).Add<PictureArea>();
    root.Add<CanvasGroup>();
    root.Add<GroupItem>();
    area.prePictureWordButton = {"PictureWordButton", BuildWordButton};
    const auto frame = PictureFrame(root, "Frame").Size(frameSize.x, frameSize.y).Dock(Anchor::UpperCenter);
    // Relies on `PictureFrame` giving its picture node this name.
    Node& picture = *frame.node().Find("ImagePicture");
    area.imagePicture = picture.Get<Image>();
    Tappable(picture).OnClick(area, &PictureArea::OnImagePictureClick)->transition = Button::Transition::None;
    AddFoundCount(area, root);
}

void BuildPreviewContent(Node& root) {
    auto& content = Shape(root).Fill().Add<PicturePreviewContent>();
    content.group = root.Add<CanvasGroup>();
    // The root fills its parent, so a tap beside the picture closes the preview too.
    Tappable(root).OnClick(content, &PicturePreviewContent::OnClick);
    content.imagePreview = Picture(root, "ImagePreview").Size(pictureSize.x, pictureSize.y).Radius(28).Blocking();
    content.imagePreview->node().Add<PicturePreviewContent::Grip>().preview = content;
}

void BuildCanvasPicturePreview(Node& root) {
    auto& preview = root.Add<CanvasPicturePreview>();
    // Has to stay the same as the last part of the path that the content is registered under
    // below.
    preview.prePicturePreviewContentName = "Pre_PicturePreviewContent";
    GameCanvas& overlay = MakeOverlay(root, style::order::aboveChrome);
    overlay.duration = 0.1f;
    overlay.EnableBlackBackground = true;
    overlay.BlackBackgroundAlpha = 0.8f;
    overlay.OnEscape.Subscribe(preview, [&preview] { preview.OnEscape(); });
    overlay.OnHideComplete.Subscribe(preview, [&preview] { preview.OnHideComplete(); });
    preview.gameCanvas = overlay;
}

// Initialising this constant is what registers the prefab.
const auto previewContent = Prefab::Register("Prefabs/CanvasContent/Pre_PicturePreviewContent", BuildPreviewContent);

}  // namespace

const Prefab PictureArea::prefab{"PictureArea", BuildPictureArea};
const Prefab CanvasPicturePreview::prefab{"CanvasPicturePreview", BuildCanvasPicturePreview};

}  // namespace Quillmoor
