/*
 * Builds the node trees of the shared widgets in code and ties each builder to a prefab constant
 * of its widget class. A builder is given a root node, adds the visual children and the component,
 * and mostly stores references to those children in the component's fields. Some prefabs are
 * registered under a path; the variants are constructed directly from a name and a builder.
 * AddLightSweep stands apart: it adds an effect to a node that already exists.
 */
#include "services/ImageTheme.h"
#include "services/look/Kit.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/ButtonRewardContent.h"
#include "ui/widgets/GameTitle.h"
#include "ui/widgets/LightSweep.h"
#include "ui/widgets/LoadingImage.h"
#include "ui/widgets/PopBoxTextNormal.h"
#include "ui/widgets/ProgressBar.h"

namespace Quillmoor {
namespace {

using namespace kit;

template <Tone tone>
void BuildButtonNormal(Node& root) {
    // Added before the button, because OnClick binds the handler to this component.
    auto& widget = root.Add<ButtonNormal>();
    widget.button = MakeWideButton(root, tone).Fill().Caption("").OnClick(widget, &ButtonNormal::OnClickButton);
    // The lookup is by name, so it has to come after the button and its caption are made.
    widget.textButton = root.Find("Text")->Get<Text>();
    widget.imageAd = Art(root, "ImageAd", "video").Size(76).From(Anchor::UpperRight, -18, -10).Rotate(-8).Inactive();
    widget.imageTheme = root.Get<ImageTheme>();
    // Keeps the sprite that the tone gave the button, so it must be read after MakeWideButton; the
    // grey sprite is the same for every tone.
    widget.spriteNormal = widget.button->targetImage->sprite;
    widget.spriteDisable = ThemeSprite("button_grey");
}

void BuildTextNormal(Node& root) {
    Shape(root).Fill().Add<PopBoxTextNormal>().text = Label(root, "Text", style::body).Fill().Wrap();
}

void BuildTextTitle(Node& root) {
    Shape(root).Fill().Add<PopBoxTextNormal>().text = Label(root, "Text", style::caption).Fill();
}

void BuildTitle(Node& root) {
    Shape(root).Size(350, 88);
    Pill(root, "Plate", style::glass).Fill();
    root.Add<GameTitle>().textTitle = Label(root, "TextTitle", style::caption).FontSize(50).Fill({24, 6, 24, 6});
}

void BuildProgress(Node& root) {
    Pill(Shape(root).Fill(), "Track", style::glass).Fill();
    root.Add<ProgressBar>().imageProgress = Art(root, "ImageProgress", "progress_fill").Fill(5);
}

void BuildRewardContent(Node& root) {
    auto& content = Shape(root).Fill({0, 0, 0, 12}).Add<ButtonRewardContent>();
    content.layoutGroup = root.Add<LinearLayout>();
    content.layoutGroup->direction = Axis::Horizontal;
    content.layoutGroup->spacing = 14;
    // Get relies on Prefer having given the image a layout element, while the item and the text
    // add their own below.
    content.elementVideo = Art(root, "ImageVideo", "video").Prefer(68, 68).node().Get<LayoutElement>();
    content.elementItem = Box(root, "Item").Add<LayoutElement>();
    content.text = Label(root, "Text", style::caption);
    content.elementText = content.text->node().Add<LayoutElement>();
}

void BuildLoadingImage(Node& root) {
    Shape(root).Size(128).Add<LoadingImage>();
    root.Add<Image>().sprite = ArtSprite("spinner");
}

}  // namespace

const Prefab ButtonNormal::prefab =
    Prefab::Register("Prefabs/Common/Pre_ButtonNormal", BuildButtonNormal<Tone::Primary>);
const Prefab ButtonNormal::secondaryPrefab{"Pre_ButtonNormal", BuildButtonNormal<Tone::Secondary>};
const Prefab ButtonNormal::accentPrefab{"Pre_ButtonNormal", BuildButtonNormal<Tone::Accent>};
const Prefab PopBoxTextNormal::prefab = Prefab::Register("Prefabs/Common/Pre_PopBoxTextNormal", BuildTextNormal);
const Prefab PopBoxTextNormal::titlePrefab{"Pre_PopBoxTextTitle", BuildTextTitle};
const Prefab GameTitle::prefab = Prefab::Register("Prefabs/Common/Pre_Title", BuildTitle);
const Prefab ProgressBar::prefab = Prefab::Register("Prefabs/Common/Pre_Progress", BuildProgress);
const Prefab ButtonRewardContent::prefab =
    Prefab::Register("Prefabs/Common/Pre_ButtonRewardContent", BuildRewardContent);
const Prefab LoadingImage::prefab = Prefab::Register("Prefabs/Common/Pre_LoadingImage", BuildLoadingImage);

LightSweep& AddLightSweep(Node& parent, float width, float radius, Insets margin) {
    constexpr float speed = 800;
    // Most of the way lies outside the face, which is the pause between two sweeps.
    constexpr float runOut = 2200;
    const auto face = Box(parent, "Sweep").Fill(margin);
    // The stripe is made a child of this masked face, so it shows only inside the rounded
    // rectangle.
    face.Add<Mask>().cornerRadius = radius;
    const auto stripe = Art(face, "ImageLight", "light_sweep").Size(130, 420).Rotate(-20).Alpha(0.55f);
    auto& sweep = stripe.Add<LightSweep>();
    sweep.image = stripe;
    // Tilted by 20 degrees, the stripe reaches about 65 · cos 20° + 210 · sin 20° ≈ 133 to each
    // side of its centre, so 150 beyond the edge hides it at the start.
    sweep.startPosition = {-width / 2 - 150, 0};
    sweep.endPosition = {width / 2 + runOut, 0};
    // Deriving the time from the distance keeps the speed equal for all widths: a width of 400
    // runs from -350 to 2400, and 2750 / 800 is about 3.4 seconds.
    sweep.duration = Distance(sweep.startPosition, sweep.endPosition) / speed;
    sweep.playOnAwake = true;
    return sweep;
}

}  // namespace Quillmoor
