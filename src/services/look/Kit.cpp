/*
 * Builds the stock interface pieces on top of one another: Picture and Label add a child with its
 * component and defaults, and the more specific builders choose sprites, sizes and anchors over
 * them. Handles only point at nodes, so a later setter overwrites what a builder set. Themed
 * pieces and keyed labels also get a component that looks up their sprite or text again on a
 * refresh.
 */
#include "services/look/Kit.h"

#include "engine/assets/Resources.h"
#include "services/ControlSound.h"
#include "services/ImageTheme.h"
#include "services/TextLocalization.h"

namespace Quillmoor::kit {
namespace {

/// Of the stock shapes' sprites.
constexpr float stockRadius = 64;
/// A raised button's face stands above its lip.
constexpr Insets buttonFace{26, 8, 26, 20};

SpritePtr SpriteIn(std::string_view folder, std::string_view name) {
    return Resources::LoadSprite(std::string(folder).append(name));
}

// Each themed button needs two sprites: "button_round" also loads "button_round_pressed".
// ImageTheme receives just the button, through which it reaches both the target image and the
// pressed sprite.
ButtonPiece MakeThemedButton(Node& node, const std::string& sprite) {
    auto& image = node.Add<Image>();
    image.sprite = ThemeSprite(sprite);
    auto& button = node.Add<Button>();
    button.targetImage = image;
    button.transition = Button::Transition::SpriteSwap;
    button.pressedSprite = ThemeSprite(sprite + "_pressed");
    node.Add<ImageTheme>().button = button;
    return ButtonPiece(button);
}

PieceOf<LinearLayout> Line(Node& parent, std::string_view name, Axis direction, float spacing) {
    auto& layout = parent.AddChild(name).Add<LinearLayout>();
    layout.direction = direction;
    layout.spacing = spacing;
    return PieceOf<LinearLayout>(layout);
}

}  // namespace

ImagePiece ImagePiece::Radius(float radius) const {
    // Scales the stock 64 corner to the wanted radius: 28 gives 28 / 64 = 0.4375.
    component->sliceScale = radius / stockRadius;
    return Set(component->cornerRadius, radius);
}

// Sets the fields without refreshing, so the text changes at the component's Start or its next
// refresh. A second call reuses the component and replaces the earlier inserts, with none by
// default.
TextPiece TextPiece::Key(std::string_view key, std::vector<std::string> inserts) const {
    auto& localization = node().GetOrAdd<TextLocalization>();
    localization.key = key;
    return Set(localization.insertStrings, std::move(inserts));
}

ButtonPiece ButtonPiece::ClickSound() const {
    component->onClick.Subscribe(*component, [] {
        if (ControlSound::Instance) ControlSound::Instance->PlayClick();
    });
    return *this;
}

ButtonPiece ButtonPiece::Caption(std::string_view key, const style::TextStyle& text) const {
    const auto label = Label(node(), "Text", text).Fill(buttonFace);
    // Without a key the label gets no TextLocalization, so text set by the caller is not
    // overwritten by a refresh.
    if (!key.empty()) label.Key(key);
    return *this;
}

NodePiece Box(Node& parent, std::string_view name) {
    return NodePiece(parent.AddChild(name));
}

CanvasGroup& MakeLayer(Node& node, int sortingOrder) {
    // Each call adds a Canvas but reuses an existing CanvasGroup, so call this once per node.
    Shape(node).Fill().Add<Canvas>().sortingOrder = sortingOrder;
    return node.GetOrAdd<CanvasGroup>();
}

SpritePtr ArtSprite(std::string_view name) {
    return SpriteIn("Sprites/", name);
}

SpritePtr ThemeSprite(std::string_view name) {
    return SpriteIn("Themes/UI/UI0/", name);
}

ImagePiece Picture(Node& parent, std::string_view name, SpritePtr sprite) {
    auto& image = parent.AddChild(name).Add<Image>();
    image.sprite = std::move(sprite);
    // The size comes from the sprite, which must therefore be set first.
    image.SetNativeSize();
    return ImagePiece(image);
}

ImagePiece Art(Node& parent, std::string_view name, std::string_view sprite) {
    return Picture(parent, name, ArtSprite(sprite));
}

ImagePiece Themed(Node& parent, std::string_view name, std::string_view sprite) {
    const auto image = Picture(parent, name, ThemeSprite(sprite));
    // The first theme's sprite also supplies the name by which ImageTheme finds its counterparts.
    image.Add<ImageTheme>().image = image;
    return image;
}

ImagePiece Icon(Node& parent, std::string_view name, std::string_view icon) {
    return Picture(parent, name, SpriteIn("Icons/", icon)).Size(64);
}

ImagePiece Panel(Node& parent, std::string_view name) {
    return Themed(parent, name, "panel");
}

ImagePiece Pill(Node& parent, std::string_view name, Color color) {
    return Art(parent, name, "rounded").Tint(color);
}

ImagePiece Solid(Node& parent, std::string_view name, Color color) {
    return Picture(parent, name, Sprite::Solid()).Tint(color);
}

ImagePiece PictureFrame(Node& parent, std::string_view name) {
    const auto frame = Art(parent, name, "picture_frame");
    // Fill ties the picture to the frame's size less the margins, so resizing the frame is enough.
    Picture(frame, "ImagePicture").Fill({18, 18, 18, 28}).Fit(Image::Fit::Cover).Radius(28);
    return frame;
}

TextPiece Label(Node& parent, std::string_view name, const style::TextStyle& style) {
    auto& text = parent.AddChild(name).Add<Text>();
    text.format = {.fontSize = style.size, .wrap = false, .bestFit = true, .minSize = 16};
    text.color = style.color;
    text.outline = {style::night, style.outline};
    // Outlined text gets the shadow colour of its rim; plain text gets the translucent shade.
    text.shadow = {style.outline > 0 ? style::night : style::shade, style.shadow};
    // The default box leaves room around the line: a font size of 50 gives a height of 70.
    return TextPiece(text).Size(400, style.size * 1.4f);
}

ButtonPiece Tappable(Node& node) {
    return ButtonPiece(node.Add<Button>());
}

ButtonPiece WideButton(Node& parent, std::string_view name, Tone tone) {
    return MakeWideButton(parent.AddChild(name), tone);
}

ButtonPiece MakeWideButton(Node& node, Tone tone) {
    // Indexed by Tone, so the order must match the enum and a new tone needs an entry here.
    constexpr const char* sprites[] = {"button_primary", "button_secondary", "button_accent"};
    return MakeThemedButton(node, sprites[static_cast<int>(tone)]).Size(620, 136);
}

ButtonPiece RoundButton(Node& parent, std::string_view name, std::string_view icon) {
    const auto button = MakeThemedButton(parent.AddChild(name), "button_round").Size(120);
    // Size(0) clears the 64 that Icon set. With the anchors at a quarter and three quarters, the
    // icon then spans half the button, 60 of 120, and still does if the button is resized.
    const auto image = Icon(button, "ImageIcon", icon).Size(0).At(0, 4);
    image.node().anchorMin = {0.25f, 0.25f};
    image.node().anchorMax = {0.75f, 0.75f};
    return button;
}

PieceOf<LinearLayout> Row(Node& parent, std::string_view name, float spacing) {
    return Line(parent, name, Axis::Horizontal, spacing);
}

PieceOf<LinearLayout> Column(Node& parent, std::string_view name, float spacing) {
    return Line(parent, name, Axis::Vertical, spacing);
}

void BuildScrollColumn(ScrollView& view, float spacing, Insets padding) {
    view.viewport = Box(view.node(), "Viewport").Fill();
    view.viewport->Add<Mask>();
    // Dock sets both anchors, so FillWidth must come after it to stretch the horizontal ones. The
    // height of 0 is a placeholder, since the SizeFitter below sets it from the children.
    const auto content = Column(*view.viewport, "Content", spacing).Dock(Anchor::UpperCenter).FillWidth(0);
    content->padding = padding;
    content->childAlignment = Anchor::UpperCenter;
    content.Add<SizeFitter>().fitHeight = true;
    view.content = content;
}

}  // namespace Quillmoor::kit
