/*
 * Builds the demo store's sheet as a tree of nodes: a dark scrim over the layer, the sheet on it,
 * and the texts and buttons on that. The scrim is what the caller gets, so destroying it removes
 * everything.
 */
#include "device/desktop/DemoLook.h"
#include "device/desktop/store/DesktopStore.h"
#include "engine/ui/Button.h"

namespace Quillmoor {
namespace {

using namespace demo;

void AddButton(Node& sheet, std::string_view name, std::string_view caption, float x, Color face, Color ink) {
    // With centres at -210 and 210 and a width of 380, the two buttons leave a gap of 40.
    Node& button = Child(sheet, name, {x, -250}, {380, 130});
    Plate(button, face, 36);
    Line(Child(button, "Text", {}, button.sizeDelta), caption, 54, ink);
    button.Add<Button>();
}

}  // namespace

Node& BuildStoreSheet(Node& layer, const std::string& productId) {
    Node& scrim = Child(layer, "DemoStore", {}, {});
    scrim.anchorMin = {0, 0};
    scrim.anchorMax = {1, 1};
    // As a raycast target the scrim catches the presses that miss the buttons, which keeps them
    // from what lies beneath.
    Plate(scrim, Color::Black().WithAlpha(0.6f)).raycastTarget = true;

    Node& sheet = Child(scrim, "Sheet", {}, {920, 760});
    Plate(sheet, slate, 56);
    Glyph(Child(sheet, "Cart", {0, 255}, {}), "shopping-cart", 130, yellow);
    Line(Child(sheet, "TextTitle", {0, 125}, {840, 100}), "Demo store", 72, Color::White());
    Line(Child(sheet, "TextProduct", {0, 25}, {840, 70}), productId, 50, yellow);
    Line(Child(sheet, "TextNote", {0, -75}, {840, 60}), "No money is charged.", 44, paleInk);
    AddButton(sheet, "ButtonCancelPurchase", "Cancel", -210, lightSlate, Color::White());
    AddButton(sheet, "ButtonConfirmPurchase", "Buy", 210, yellow, slate);
    return scrim;
}

}  // namespace Quillmoor
