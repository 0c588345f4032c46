/*
 * Builds the picture editor's page: a toolbar, a stage with the picture area and the words card,
 * and prefabs for what is instantiated later. Each builder adds components to the node it is given
 * and stores the parts in their fields, which is how the running code reaches them. Some parts are
 * found by name instead: the controller looks for ImageMask and PictureMask under the picture area
 * and for Background in the scene, so those names must match on both sides.
 */
#include "editor/EditorKit.h"
#include "editor/EditorScene.h"
#include "editor/picture/PictureEditorController.h"
#include "engine/ui/controls/DragTrigger.h"
#include "services/look/PictureLabel.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace kit;
using DragStep = void (PicWord::*)(const PointerEvent&);

/// Inside the frame a unit is a pixel of the saved picture, which is what the word positions count in.
constexpr Vec2 frameSize{PictureData::imageWidth, PictureData::imageHeight};
// The boxes inside the frame are scaled by this, while their own sizes and positions stay in
// pixels of the saved picture.
constexpr float frameZoom = 2;
/// The picture lies above the middle of its frame, which has a lip.
constexpr float frameLift = 5;
constexpr float cornerRadius = 18;
constexpr float rowWidth = 44;

void BuildPicture(Node& root) {
    auto& picture = root.Add<LevelEditor::Picture>();
    // On the same node as the picture, above its image, so that locking takes the pointer from the
    // whole picture.
    picture.group = root.Add<CanvasGroup>();
    picture.image = kit::Picture(root, "ImagePicture");
}

void BuildPreviewPicture(Node& root) {
    auto& preview = Shape(root).Fill().Add<PreviewPicture>();
    preview.group = root.Add<CanvasGroup>();
    // Starts invisible, since Show fades it in.
    preview.group->alpha = 0;
    Pill(root, "ImagePlate", style::night).Radius(44).Fill().Blocking();
    // Enlarged by its size and not by a scale, because PreviewPicture::Show measures this size to
    // find how large the picture must be. It comes out as large as the zoomed frame, and with the
    // same lift.
    const auto clip = Box(root, "Clip").Size(frameSize.x * frameZoom, frameSize.y * frameZoom).At(0, frameLift);
    preview.mask2D = clip.Add<Mask>();
    preview.image = kit::Picture(clip, "ImageOriginal");
}

// Sends the three stages of a drag on one handle to methods of the pin. A pin has two handles, its
// body and its label, each with its own three methods. The bound functions hold a bare pointer to
// the pin, so they must not outlive it; the pin is therefore also named as the subscriptions'
// owner.
void BindDrag(Node& handle, PicWord& pin, DragStep begin, DragStep drag, DragStep end) {
    auto& trigger = handle.Add<DragTrigger>();
    trigger.onBeginDrag.Subscribe(pin, std::bind_front(begin, &pin));
    trigger.onDrag.Subscribe(pin, std::bind_front(drag, &pin));
    trigger.onEndDrag.Subscribe(pin, std::bind_front(end, &pin));
}

/// Makes a plate as large on the picture as the game's label for the word that it shows.
TextPiece FitAroundWord(Node& plate, const style::TextStyle& text) {
    // The measures are those of the game's label, and the scale converts them to the frame's
    // units. If the game showed the picture 800 wide and the frame were 400, the plate would be
    // drawn at half size.
    auto& layout =
        Shape(plate).Size(0, PictureLabel::height).Scale(frameSize.x / PictureLabel::pictureWidth).Add<LinearLayout>();
    layout.direction = Axis::Horizontal;
    layout.padding = {PictureLabel::margin, 0, PictureLabel::margin, 2};
    // The width starts at 0 and comes from the word plus the margins on both sides.
    plate.Add<SizeFitter>().fitWidth = true;
    // The plate has to grow with the word, so the text must not shrink to fit the plate.
    return Label(plate, "Text", text).FontSize(PictureLabel::fontSize).NoShrink();
}

void BuildPin(Node& root) {
    // A root without size makes the pin a single point, and the body below stands on it with its
    // lower centre.
    auto& pin = Shape(root).Size(0).Add<PicWord>();
    root.Add<CanvasGroup>();
    pin.wordSprites = {ThemeSprite("word_label"), ThemeSprite("button_secondary")};

    auto& line = Box(root, "Line").Add<Line>();
    line.color = style::ink.WithAlpha(0.5f);
    line.width = 1.5f;

    // The head stands clear of a label that lies right on the point, so that both can be picked up.
    const auto body = Box(root, "Body").Size(32, 44).Pivot(0.5f, 0);
    body.Add<CanvasGroup>();
    Pill(body, "ImageNeedle", style::ink).Size(3, 26).Dock(Anchor::LowerCenter);
    Art(body, "ImagePoint", "circle").Size(7).From(Anchor::LowerCenter, 0, 0).Tint(style::ink);
    const auto head = Art(body, "ImageHead", "circle").Size(22).From(Anchor::LowerCenter, 0, 31);
    Art(head, "ImageCap", "circle").Size(17).Tint(style::red);
    BindDrag(body, pin, &PicWord::OnBodyBeginDrag, &PicWord::OnBodyDrag, &PicWord::OnBodyEndDrag);

    const auto label = kit::Picture(root, "Word");
    label->sliceScale = PictureLabel::sliceScale;
    FitAroundWord(label, style::caption);
    BindDrag(label, pin, &PicWord::OnWordBeginDrag, &PicWord::OnWordDrag, &PicWord::OnWordEndDrag);
}

void BuildRow(Node& root) {
    auto& row = Shape(root).Size(rowWidth).Add<PicWordManagerContent>();
    Art(root, "ImageSocket", "circle").Size(16).Tint(style::stone);
    // The height starts at 0, and the pivot at the bottom makes it grow upwards from the row's
    // socket.
    row.outline = Solid(root, "Outline", style::stone.WithAlpha(0.5f)).Size(1.5f, 0).Pivot(0.5f, 0);
    // Uses the same measures as the pin's label, so the plate left behind matches the label that
    // was taken.
    row.textWord = FitAroundWord(Pill(*row.outline, "Plate", style::sand).From(Anchor::UpperCenter, 0, 0), toolHint);
    row.toggleSpecial = IconToggle(root, "ToggleSpecial", "star").Size(36).At(0, -40);

    // Switching off the parent hides all four controls at once, yet the row's references to them
    // are still filled.
    const auto colour = Box(root, "Colour").Inactive();
    row.sliderR = ToolSlider(colour, "SliderR", style::sand, style::red);
    row.sliderG = ToolSlider(colour, "SliderG", style::sand, style::green);
    row.sliderB = ToolSlider(colour, "SliderB", style::sand, style::blue);
    row.textRGB = Label(colour, "TextRGB", toolHint);
}

// Makes an empty list that knows how to build a row and a pin. The words arrive later, through
// Init.
void BuildWordList(Node& root) {
    auto& list = root.Add<PicWordManager>();
    list.preContent = Prefab("Row", BuildRow);
    list.prePicWord = Prefab("Pin", BuildPin);
    root.Add<LinearLayout>().direction = Axis::Horizontal;
}

void BuildPictureArea(Node& area, PictureEditorController& editor) {
    const auto background = Art(area, "ImageBackground", "picture_frame").Fill();
    const auto track = Pill(background, "ImageProgress", style::night).Size(520, 28).From(Anchor::LowerCenter, 0, 10);
    Pill(track, "ImageProgress", style::gold).Dock(Anchor::MiddleLeft, 5, 0).Size(0, 18);

    const auto panel = Pill(area, "PreviewUI", style::night).Size(92, 28).From(Anchor::LowerCenter, 316, 10);
    panel.Add<CanvasGroup>().alpha = 0;
    Label(panel, "TextCount", toolHint).FontSize(21).Tint(style::white).Fill();

    // Four boxes share this size, zoom and place. The picture therefore lies on the same spot
    // under either mask, and the word area matches it unit for unit.
    const auto inFrame = [&](std::string_view name) {
        return Box(area, name).Size(frameSize.x, frameSize.y).Scale(frameZoom).At(0, frameLift);
    };
    Pill(inFrame("Empty"), "ImageEmpty", style::sand).Radius(cornerRadius).Fill();
    inFrame("ImageMask").Add<Mask>().cornerRadius = cornerRadius;
    const auto clip = inFrame("PictureMask");
    clip.Add<Mask>();
    // Sits on the mask with square corners, whose bounds are also what the controller captures.
    editor.captureCamera = clip.Add<CaptureCamera>();
    inFrame("PicWordArea");
}

void BuildTools(Node& tools, PictureEditorController& editor) {
    const auto framing = ToolRow(tools, "Framing");
    Hint(framing, "TextStretch", "Stretch");
    editor.sliderAcpectRatio = ToolSlider(framing, "SliderAspect", style::sand, style::blue).Size(340, 36);
    // The value becomes the image's horizontal scale: 0.5 halves the width, 1.5 adds half of it,
    // and 1 leaves it as loaded. A picture that no longer covers the frame then grows as a whole.
    editor.sliderAcpectRatio->minValue = 0.5f;
    editor.sliderAcpectRatio->maxValue = 1.5f;
    editor.sliderAcpectRatio->SetValueWithoutNotify(1);
    Spacer(framing, 24);
    Hint(framing, "TextLock", "Lock");
    editor.toggleLockPic = IconToggle(framing, "ToggleLock", "lock");
    Spacer(framing, 24);
    Hint(framing, "TextSize", "Proportions");
    editor.inputFieldWidth = NumberField(framing, "InputPictureWidth", "width");
    Hint(framing, "TextTimes", "×");
    editor.inputFieldHeight = NumberField(framing, "InputPictureHeight", "height");

    const auto files = ToolRow(tools, "Files");
    editor.buttonLoadPic = ToolButton(files, "ButtonLoadPic", "Load picture");
    editor.buttonPreviewPic = ToolButton(files, "ButtonPreviewPic", "Show original");
    Spacer(files, 94);
    editor.buttonSavePic = ToolButton(files, "ButtonSavePic", "Save picture", Tone::Primary);
    editor.buttonSaveWord = ToolButton(files, "ButtonSaveWord", "Save words", Tone::Primary);
    editor.buttonSaveAll = ToolButton(files, "ButtonSaveAll", "Save all", Tone::Primary);
}

}  // namespace

void BuildPictureEditor(Node& page) {
    page.Add<CanvasGroup>();
    // Its Awake searches pictureArea, which is set only towards the end of this function, so the
    // page must be complete before Awake runs.
    auto& editor = page.Add<PictureEditorController>();
    // The component that each builder adds to its root must be the type that the controller names
    // when it instantiates the prefab.
    editor.prePicture = Prefab("Picture", BuildPicture);
    editor.prePicWordManager = Prefab("WordList", BuildWordList);
    editor.prePreviewPicture = Prefab("PreviewPicture", BuildPreviewPicture);
    BuildTools(ToolBar(page), editor);

    const auto stage = Stage(page);
    // Takes what the left column leaves: on a stage 1000 wide, a column of 600 and a gap of 20
    // leave 380.
    const auto words = Card(stage, "Words").Dock(Anchor::MiddleRight).Size(stageSize.x - leftWidth - gap, stageSize.y);
    // The labels rise towards the right, which leaves this corner free.
    Label(words, "TextTitle", toolText).Literal("Words").Dock(Anchor::UpperLeft, 28, -20).Align(Anchor::MiddleLeft);
    const auto help = Label(words, "TextHelp", toolHint).FontSize(20).Dock(Anchor::UpperLeft, 28, -62).Size(250, 76);
    help.Literal("Drag a pin onto its thing. A star makes its word special.").Wrap().Align(Anchor::UpperLeft);
    editor.wordsArea = Box(words, "WordsArea").Dock(Anchor::UpperCenter, 0, -16).FillWidth(860, 10);
    editor.pictureArea = Box(stage, "PictureArea").Dock(Anchor::MiddleLeft).Size(leftWidth, stageSize.y);
    BuildPictureArea(*editor.pictureArea, editor);
    // An empty box exactly over the picture area. The controller finds it by name and puts the
    // preview of the original into it.
    Box(stage, "Background").Dock(Anchor::MiddleLeft).Size(leftWidth, stageSize.y);
}

}  // namespace Quillmoor::LevelEditor
