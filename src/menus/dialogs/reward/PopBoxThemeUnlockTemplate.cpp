/*
 * Builds the dialog and its padlock, and registers the dialog's builder by path during static
 * initialisation.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/reward/ImageThemeUnlock.h"
#include "menus/dialogs/reward/PopBoxThemeUnlock.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildPadlock(Node& root) {
    // The pivot lies off centre, at 86% of the width and 20% of the height, so the shackle turns
    // about that point.
    root.Add<ImageThemeUnlock>().rect1 = Art(root, "Shackle", "lock_shackle").Pivot(0.86f, 0.2f).At(52, -6);
    Art(root, "Body", "lock_body").At(0, -40);
}

void BuildThemeUnlock(Node& root) {
    auto& dialog = MakeDialog<PopBoxThemeUnlock>(root, "Theme Unlocked", 920);
    dialog.preThemeUnlock = {"Padlock", BuildPadlock};
    const auto stage = Box(root, "Stage").From(Anchor::UpperCenter, 0, -190);
    dialog.rectLightRotate = Art(stage, "ImageRays", "rays").Size(470).Tint(style::gold.WithAlpha(0.6f));
    for (int i = 0; i < 2; ++i) {
        const auto light = Art(stage, "ImageLight", "ring").Size(240);
        // PlayLights overwrites the colour with white and clear, so the gold goes into a field
        // that it leaves alone.
        light->stateTint = style::gold;
        // The order of this list is the order in which PlayLights starts the lights.
        dialog.imageLights.push_back(light);
    }
    dialog.rectUnlock = Box(stage, "Unlock").Size(240);
    dialog.rectText = TextSlot(root, "Message", 400, 160);
    dialog.rectOK = Popping(ButtonSlot(root, "ButtonOK"));
}

const auto themeUnlock = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxThemeUnlock", BuildThemeUnlock);

}  // namespace
}  // namespace Quillmoor
