/*
 * Builds the whole editor scene in code: a landscape, and over it a canvas with the top bar, the
 * message log and one page for each editor. The shell controller sits on the canvas, and the top
 * bar's builder puts the controls it makes into the shell's fields. The shell subscribes to them
 * when it starts, so they must all be set by then.
 */
#include "editor/EditorKit.h"
#include "editor/EditorScene.h"
#include "editor/LevelEditorController.h"
#include "editor/MessageLog.h"
#include "engine/assets/Resources.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace kit;

ButtonPiece ArrowButton(Node& row, std::string_view name, std::string_view icon) {
    // With no caption ToolButton adds no label, and the second Size narrows its usual 220 to 72.
    const auto button = ToolButton(row, name, "").Size(72, controlHeight + 4);
    Icon(button, "ImageIcon", icon).Size(32).At(0, 3);
    return button;
}

void BuildTopBar(Node& root, LevelEditorController& shell) {
    const auto bar = Card(root, "TopBar").Dock(Anchor::UpperCenter, 0, -12).Size(stageSize.x, 94);
    const auto row = ToolRow(bar, "Row").Fill({18, 0, 18, 8});
    Art(row, "ImageLogo", "app_icon").Size(62);
    shell.textLevel =
        Label(row, "TextLevel", toolText).FontSize(40).Align(Anchor::MiddleLeft).Prefer(220, controlHeight);

    Hint(row, "TextLanguage", "Language");
    shell.dropdownLanguage = ToolDropdown(row, "DropdownLanguage", 200);
    Spacer(row, 4);
    Hint(row, "TextMode", "Mode");
    shell.dropdownMode = ToolDropdown(row, "DropdownMode", 170);
    Spacer(row, 4);
    shell.buttonPrevious = ArrowButton(row, "ButtonPrevious", "caret-left");
    shell.inputFieldLevel = NumberField(row, "InputLevel", "level");
    shell.buttonNext = ArrowButton(row, "ButtonNext", "caret-right");
    shell.buttonLoad = ToolButton(row, "ButtonLoad", "Load", Tone::Primary).Size(116, controlHeight + 4);

    // A second row over the same bar, aligned to the right, so the view controls keep to that edge
    // however wide the first row grows.
    const auto right = ToolRow(bar, "View").Fill({18, 0, 18, 8});
    right->childAlignment = Anchor::MiddleRight;
    Hint(right, "TextEditor", "Edit");
    shell.dropdownEditor = ToolDropdown(right, "DropdownEditor", 170);
    shell.buttonPreview = ToolButton(right, "ButtonPreview", "Preview", Tone::Accent).Size(150, controlHeight + 4);
}

void BuildMessageLog(Node& root) {
    const auto plate = Pill(root, "MessageLog", style::night.WithAlpha(0.85f)).Radius(24).Blocking();
    // The width is 1872 - 1316 - 18 = 538, which fills what the tool bar and the gap leave of the
    // stage's width.
    plate.Dock(Anchor::LowerRight, -24, gap).Size(stageSize.x - leftWidth - gap, bottomHeight);
    auto& log = plate.Add<MessageLog>();
    log.group = plate.Add<CanvasGroup>();
    log.text = Label(plate, "TextLog", toolHint).FontSize(20).Tint(style::white).Fill({20, 10, 14, 10}).Wrap();
    log.text->format.alignment = Anchor::UpperLeft;
    log.text->format.lineHeight = 1.4f;
    log.text->format.minSize = 9;
    // Messages may quote what was typed or read from files, so tags in them are shown as they are.
    log.text->format.richText = false;
}

}  // namespace

void BuildEditorScene(Node& root, const std::vector<std::string>& arguments) {
    kit::Picture(root, "Landscape", Resources::LoadSprite("Themes/Backgrounds/background0"))
        .Fill()
        .Fit(Image::Fit::Cover);

    const auto canvas = Box(root, "LevelEditor").Size(canvasSize.x, canvasSize.y);
    auto& shell = canvas.Add<LevelEditorController>();
    // Awake searches these for the auto-save switch, so they must be in place before it runs.
    shell.arguments = arguments;
    BuildTopBar(canvas, shell);
    BuildMessageLog(canvas);
    // The shell finds its editors by searching its children, so the pages belong under the canvas.
    // The first one found is the one it opens with.
    BuildWordEditor(Box(canvas, "WordEditor").Fill());
    BuildPictureEditor(Box(canvas, "PictureEditor").Fill());
    Box(canvas, "DragArea").Fill();
}

}  // namespace Quillmoor::LevelEditor
