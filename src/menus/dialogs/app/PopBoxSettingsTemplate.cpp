/*
 * Builds the settings dialog and the row prefab that it fills its first three slots with. The
 * dialog gets the row as a prefab and makes the rows itself when shown, so nothing here knows a
 * setting's value. The row in turn gets a pose function, through which SettingToggle moves the
 * switch without knowing its parts.
 */
#include "engine/assets/Resources.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/app/PopBoxSettings.h"
#include "menus/dialogs/app/SettingToggle.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildSettingToggle(Node& root) {
    auto& row = Shape(root).Fill().Add<SettingToggle>();
    row.preTextNormal = PopBoxTextNormal::prefab;
    row.image = Picture(root, "ImageIcon").Size(72).Tint(style::blue).From(Anchor::MiddleLeft, 52, 0);
    row.rectText = Box(root, "Name").Fill({124, 24, 190, 24});

    const auto track = Pill(root, "Toggle", style::green).Size(152, 80).Dock(Anchor::MiddleRight, -16, 0);
    const auto knob = Art(track, "Knob", "circle").Size(64);
    row.toggle = track.Add<Toggle>();
    ButtonPiece(*row.toggle).ClickSound();
    // Track and knob are captured by value, since these locals are gone by the time the switch is
    // posed.
    row.poseSwitch = [track, knob](float on) {
        track.Tint(Lerp(style::stone, style::green, on));
        // The knob's centre runs 36 either side of the middle: 36 plus its half width of 32 is 68,
        // which leaves 8 to the edge of the 152 wide track.
        knob.At(Lerp(-36.0f, 36.0f, on), 0);
    };
}

void BuildSettings(Node& root) {
    auto& dialog = MakeDialog<PopBoxSettings>(root, "Settings", 1120);
    dialog.preSettingToggle = {"SettingToggle", BuildSettingToggle};
    dialog.preButtonNormal = ButtonNormal::secondaryPrefab;
    dialog.spriteMusic = Resources::LoadSprite("Icons/music-notes");
    dialog.spriteSound = Resources::LoadSprite("Icons/speaker-high");
    dialog.spriteNotifications = Resources::LoadSprite("Icons/bell");

    // The switch rows step by their own height of 130 and so touch; the buttons below step by 166
    // at a height of 136, which leaves 30 between them.
    dialog.rectMusic = TextSlot(root, "RowMusic", 0, 130);
    dialog.rectSound = TextSlot(root, "RowSound", 130, 130);
    dialog.rectNotifications = TextSlot(root, "RowNotifications", 260, 130);
    dialog.rectLanguage = TextSlot(root, "ButtonLanguage", 440, 136).Size(620, 136);
    dialog.rectSupport = TextSlot(root, "ButtonSupport", 606, 136).Size(620, 136);
    dialog.rectPrivacyPolicy = TextSlot(root, "ButtonPrivacyPolicy", 772, 136).Size(620, 136);
}

const auto settings = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxSettings", BuildSettings);

}  // namespace
}  // namespace Quillmoor
