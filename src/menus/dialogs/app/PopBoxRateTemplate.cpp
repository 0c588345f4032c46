/*
 * Lays out the rating dialog and registers it under its prefab path, leaving both forms of it to
 * the dialog's own code.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/app/PopBoxRate.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildRate(Node& root) {
    auto& dialog = MakeDialog<PopBoxRate>(root, "Rate Us", 720);
    dialog.rectMessage = Box(root, "Message").Size(dialogWidth, 150).At(0, 180);
    dialog.rectStars = Box(root, "Stars").At(0, 10);
    for (int i = 0; i < 5; ++i) {
        // Centred on the third star: i = 0 to 4 gives x = -284, -142, 0, 142 and 284.
        const auto place = Art(*dialog.rectStars, "Star" + std::to_string(i + 1), "star_empty").At((i - 2) * 142.0f, 0);
        Tappable(place)->onClick.Subscribe(dialog, [&dialog, i] { dialog.OnButtonStarClick(i); });
        // The full star lies unseen over the empty one, in tap order, so imageStars[i] belongs to
        // index i.
        dialog.imageStars.push_back(Art(place, "ImageStar", "star").Alpha(0));
    }
    dialog.rectLater = Animated(ButtonSlot(root, "ButtonLater"));
    dialog.rectRate = Animated(ButtonSlot(root, "ButtonRate"));
}

const auto rate = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxRate", BuildRate);

}  // namespace
}  // namespace Quillmoor
