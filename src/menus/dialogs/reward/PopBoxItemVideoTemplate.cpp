/*
 * Builds a dialog with a picture, a message and two buttons, and registers the builder under the
 * dialog's prefab path during static initialisation.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/reward/PopBoxItemVideo.h"

namespace Quillmoor {
namespace {

using namespace kit;

void AddIconAndCaption(Node& root, std::string_view sprite) {
    Art(Shape(root).Fill(), "Image", sprite).Size(72).From(Anchor::MiddleLeft, 76, 6);
    Label(root, "Text", style::caption).Fill({120, 8, 30, 20});
}

void BuildItemVideo(Node& root) {
    auto& dialog = MakeDialog<PopBoxItemVideo>(root, "Shuffle", 860);
    Showpiece(root, "item_shuffle", 50, 220);
    dialog.message = TextSlot(root, "Message", 330, 170);
    dialog.pay = Popping(ButtonSlot(root, "ButtonPay", -buttonPairX));
    dialog.video = Popping(ButtonSlot(root, "ButtonVideo", buttonPairX));
    // The two faces are kept as prefabs, and their lambdas capture nothing, so they hold no
    // reference to the node being built here.
    dialog.prePayContent = {"PayContent", [](Node& content) { AddIconAndCaption(content, "coin"); }};
    dialog.preVideoContent = {"VideoContent", [](Node& content) { AddIconAndCaption(content, "video"); }};
}

const auto itemVideo = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxItemVideo", BuildItemVideo);

}  // namespace
}  // namespace Quillmoor
