/*
 * Assembles the editor's controls from the game's stock pieces. Each function builds a node with
 * its parts under the given parent, wires the parts into the control's component and returns a
 * piece that the caller can go on adjusting. Wells give the fields, dropdowns and toggles one
 * look, and a small component dims controls that do not react.
 */
#include "editor/EditorKit.h"

namespace Quillmoor::kit {
namespace {

constexpr style::TextStyle toolCaption{.size = 26, .color = style::white, .shadow = 0.04f};
constexpr float wellRadius = 16;

/// Fades the control on its node while that does not react.
class DimWhenOff : public Component {
    void Update() override {
        // Asked anew each frame, so code that switches a control on or off need not touch its
        // look. The node must also hold a PressHandler.
        node().GetOrAdd<CanvasGroup>().alpha = node().Get<PressHandler>()->IsTappable() ? 1 : 0.5f;
    }
};

ImagePiece Well(Node& parent, std::string_view name, float width) {
    return Pill(parent, name, style::sand).Radius(wellRadius).Size(width, controlHeight);
}

void BuildOption(Node& root) {
    // The width can be 0 because the dropdown's list stretches its options across.
    Tappable(root).Size(0, 52);
    Pill(root, "Chosen", style::sand).Radius(wellRadius).Fill();
    Label(root, "Text", toolText).Fill({12, 0, 12, 0}).Align(Anchor::MiddleLeft);
}

}  // namespace

ImagePiece Card(Node& parent, std::string_view name) {
    return Themed(parent, name, "card");
}

NodePiece Stage(Node& page) {
    return Box(page, "Stage").Size(stageSize.x, stageSize.y).At(0, stageHeight);
}

NodePiece ToolBar(Node& page) {
    const auto card = Card(page, "ToolBar").Dock(Anchor::LowerLeft, 24, gap).Size(leftWidth, bottomHeight);
    const auto rows = Column(card, "Rows", 10).Fill({26, 0, 26, 8});
    rows->stretchAcross = true;
    return Shape(rows);
}

PieceOf<LinearLayout> ToolRow(Node& parent, std::string_view name) {
    const auto row = Row(parent, name, 14);
    row->childAlignment = Anchor::MiddleLeft;
    return row;
}

TextPiece Hint(Node& row, std::string_view name, std::string_view text) {
    return Label(row, name, toolHint).Literal(text).NoShrink();
}

void Spacer(Node& row, float width) {
    Box(row, "Spacer").Size(width, 1);
}

ButtonPiece ToolButton(Node& parent, std::string_view name, std::string_view caption, Tone tone) {
    const auto button = WideButton(parent, name, tone).Size(220, controlHeight + 4);
    button->targetImage->sliceScale = 0.45f;
    button.Add<DimWhenOff>();
    // An empty caption makes no label at all, which leaves the face free for an icon.
    if (!caption.empty()) Label(button, "Text", toolCaption).Fill({12, 2, 12, 8}).Literal(caption);
    return button;
}

PieceOf<Dropdown> ToolDropdown(Node& parent, std::string_view name, float width) {
    const auto well = Well(parent, name, width);
    auto& dropdown = well.Add<Dropdown>();
    dropdown.transition = Button::Transition::None;
    // The right inset of 46 keeps a long caption off the arrow.
    dropdown.caption = Label(well, "Text", toolText).Fill({20, 0, 46, 0}).Align(Anchor::MiddleLeft);
    Icon(well, "ImageArrow", "caret-down").Size(26).From(Anchor::MiddleRight, -28, 0).Tint(style::softInk);

    // Inactive, so the list is hidden until it is opened. Its own canvas, sorted as a dialog,
    // lifts it above controls that come later in the page.
    const auto popup = Box(well, "Popup").Fill().Inactive();
    popup.Add<Canvas>().sortingOrder = style::order::dialog;
    // The square is 2 * 1872 + 200 = 3944 wide, so it reaches 1972 to each side. That covers a
    // canvas 1920 wide wherever the dropdown stands, and presses beside the list land here instead
    // of on other controls.
    Picture(popup, "Backdrop").Size(2 * stageSize.x + 200).Blocking();
    // The pivot is on the list's top edge, so it hangs 6 below the well and grows downwards as
    // options are added.
    const auto list = Card(popup, "List").From(Anchor::LowerCenter, 0, -6).Pivot(0.5f, 1).FillWidth(0);
    auto& layout = list.Add<LinearLayout>();
    layout.stretchAcross = true;
    layout.padding = {8, 10, 8, 18};
    list.Add<SizeFitter>().fitHeight = true;

    dropdown.popup = popup;
    dropdown.list = list;
    dropdown.itemPrefab = Prefab("Option", BuildOption);
    return PieceOf<Dropdown>(dropdown);
}

PieceOf<TextField> NumberField(Node& parent, std::string_view name, std::string_view placeholder) {
    const auto well = Well(parent, name, 130);
    auto& field = well.Add<TextField>();
    // Six digits reach 999999 at most, well within an int.
    field.characterLimit = 6;
    field.placeholder = Label(well, "Placeholder", toolHint).Fill().Literal(placeholder).Tint(style::stone);
    field.label = Label(well, "Text", toolText).Fill({10, 0, 10, 0});
    // A child of the label, so that its position is relative to the text.
    field.cursor = Solid(field.label->node(), "Cursor", style::blue.WithAlpha(0.45f)).Size(0, 36);
    return PieceOf<TextField>(field);
}

PieceOf<Slider> ToolSlider(Node& parent, std::string_view name, Color track, Color knob) {
    const auto box = Box(parent, name);
    auto& slider = box.Add<Slider>();
    box.Add<DimWhenOff>();
    Node& bar = Pill(box, "Track", track).Fill();
    // The bar takes the middle 36% of the height, 18 of a box 50 high, so the handle can stand out
    // above and below it.
    bar.anchorMin.y = 0.32f;
    bar.anchorMax.y = 0.68f;
    slider.handle = Art(box, "Handle", "circle").Tint(knob);
    return PieceOf<Slider>(slider);
}

PieceOf<Toggle> IconToggle(Node& parent, std::string_view name, std::string_view icon) {
    const auto well = Well(parent, name, controlHeight);
    const auto symbol = Icon(well, "ImageIcon", icon).Fill();
    symbol.node().anchorMin = {0.2f, 0.2f};
    symbol.node().anchorMax = {0.8f, 0.8f};

    // The pieces are captured by value, because the toggle keeps this function long after the
    // locals are gone.
    const auto show = [well, symbol](bool isOn) {
        well.Tint(isOn ? style::orange : style::sand);
        symbol.Tint(isOn ? style::white : style::softInk);
    };
    auto& toggle = well.Add<Toggle>();
    toggle.onValueChanged.Subscribe(toggle, show);
    // The event tells only of changes, so the look of the off state has to be set once by hand.
    show(false);
    well.Add<DimWhenOff>();
    return PieceOf<Toggle>(toggle);
}

}  // namespace Quillmoor::kit
