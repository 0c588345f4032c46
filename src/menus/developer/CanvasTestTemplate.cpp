/*
 * Builds the overlay's node tree in code and hands its parts to the CanvasTest component, which
 * gives them behaviour in Start. Two tool columns hold the cheats, one for the home screen and one
 * for the item bar. They are built under the root and move away only at run time. The drag plane,
 * the frame rate plate and the log stay with the overlay.
 */
#include "engine/ui/controls/TextField.h"
#include "menus/developer/CanvasTest.h"
#include "menus/developer/DragTestPlane.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr style::TextStyle toolText{.size = 30, .color = style::white};
constexpr Color toolPlate = Color::Black().WithAlpha(0.6f);

/// A column down the left edge, over whichever screen it is moved into.
NodePiece ToolColumn(Node& root, std::string_view name) {
    const auto column = Column(root, name, 12).Size(150, 0).From(Anchor::MiddleLeft, 86, 0);
    // The column gets a canvas of its own, so its sorting order still holds after it has moved
    // into another screen.
    column.Add<Canvas>().sortingOrder = style::order::aboveChrome;
    return Shape(column);
}

// Only the look and the touch area are made here; CanvasTest::BindButtons gives the button its
// action.
ButtonPiece Cheat(Node& column, std::string_view name, std::string_view caption) {
    const auto plate = Pill(column, name, toolPlate).Size(150, 72).Radius(18);
    Label(plate, "Text", toolText).Fill(6).Literal(caption);
    return Tappable(plate);
}

TextField& LevelField(Node& column, std::string_view name, std::string_view hint) {
    const auto well = Pill(column, name, style::cream).Size(150, 72).Radius(18);
    auto& field = well.Add<TextField>();
    // Four characters allow levels up to 9999; CanvasTest::UnlockLevel checks the real upper
    // bound.
    field.characterLimit = 4;
    // Hint and typed text fill the same area of the well and differ in tint.
    field.placeholder = Label(well, "Placeholder", toolText).Fill(6).Literal(hint).Tint(style::softInk);
    field.label = Label(well, "Text", toolText).Fill(6).Tint(style::ink);
    field.cursor = Solid(field.label->node(), "Cursor", style::blue.WithAlpha(0.45f)).Size(0, 40);
    return field;
}

void BuildCanvasTest(Node& root) {
    MakeLayer(root, style::order::upperEffects);
    auto& overlay = root.Add<CanvasTest>();

    overlay.rectMain = ToolColumn(root, "TestMain");
    overlay.buttonTest1 = Cheat(*overlay.rectMain, "ButtonTest1", "+1000");
    overlay.inputFieldTest1 = LevelField(*overlay.rectMain, "InputFieldTest1", "Level");
    overlay.inputFieldTest2 = LevelField(*overlay.rectMain, "InputFieldTest2", "Verse");

    overlay.rectGame = ToolColumn(root, "TestGame");
    // The numbers in the names don't follow the order on screen. This button does the same as
    // ButtonTest1, for use during play.
    overlay.buttonTest5 = Cheat(*overlay.rectGame, "ButtonTest5", "+1000");
    overlay.buttonTest2 = Cheat(*overlay.rectGame, "ButtonTest2", "Next");
    overlay.buttonTest3 = Cheat(*overlay.rectGame, "ButtonTest3", "Solve");
    overlay.buttonTest4 = Cheat(*overlay.rectGame, "ButtonTest4", "Bonus");
    overlay.buttonTest6 = Cheat(*overlay.rectGame, "ButtonTest6", "Skip");

    const auto plane = Box(root, "DragTestPlane").Size(200, 150).Dock(Anchor::UpperLeft, 160, 0);
    // The plane has no picture of its own, so it has to be told to take touches.
    CatchTouches(plane);
    overlay.dragTestPlane = plane.Add<DragTestPlane>();
    // CanvasTest hides this plate but not the plane around it, so a tap can still bring the
    // overlay back. The two texts, each 38 high, sit at 19 and -19 and so meet in the middle
    // without overlapping.
    overlay.imageFps = Pill(plane, "ImageFps", toolPlate).Size(150, 84).At(0, -17).Radius(18);
    overlay.textFps = Label(*overlay.imageFps, "TextFps", toolText).Size(140, 38).At(0, 19);
    overlay.textVersion = Label(*overlay.imageFps, "TextVersion", toolText).Size(140, 38).At(0, -19);

    overlay.groupLog = Solid(root, "Log", toolPlate).Dock(Anchor::UpperCenter, 0, -160).FillWidth(640);
    // The text below is held at its lower edge and grows with its content, so a long log runs out
    // at the top, where the mask cuts it off.
    overlay.groupLog->Add<Mask>();
    overlay.textLog = Label(*overlay.groupLog, "TextLog", toolText)
                          .FontSize(26)
                          .NoShrink()
                          .Wrap()
                          .Align(Anchor::LowerLeft)
                          .Dock(Anchor::LowerCenter, 0, 12)
                          .FillWidth(0, 16);
    overlay.textLog->node().Add<SizeFitter>().fitHeight = true;
}

}  // namespace

const Prefab CanvasTest::prefab = Prefab::Register("Prefabs/CanvasContent/Pre_CanvasTest", BuildCanvasTest);

}  // namespace Quillmoor
