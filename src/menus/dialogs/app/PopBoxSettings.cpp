/*
 * Fills the settings dialog's slots when it is shown: three switch rows, then three buttons. Each
 * row starts from the value its service holds now and writes later changes straight back to that
 * service, so the dialog keeps no copy of a setting. The buttons lead out of the dialog, to the
 * language choice or to an address opened through ControlMain. The support address is a mail link
 * whose body is built from the device, the screen and the game's state at the moment of the tap.
 */
#include "menus/dialogs/app/PopBoxSettings.h"

#include "base/Strings.h"
#include "device/Device.h"
#include "engine/scene/Camera.h"
#include "menus/dialogs/app/SettingToggle.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {

void PopBoxSettings::ShowHandler() {
    // Makes a row in the slot and hands it back, so that each call below can chain its own
    // SetToggle.
    const auto row = [this](Node& slot, const SpritePtr& sprite, std::string_view key) -> SettingToggle& {
        return preSettingToggle.Instantiate<SettingToggle>(slot).SetImage(sprite).SetTextKey(key);
    };
    row(*rectMusic, spriteMusic, "Music").SetToggle(ControlSound::Instance->MusicEnable(), [](bool on) {
        ControlSound::Instance->SetMusicEnable(on);
    });
    row(*rectSound, spriteSound, "Sound").SetToggle(ControlSound::Instance->SoundEnable(), [](bool on) {
        ControlSound::Instance->SetSoundEnable(on);
    });
    row(*rectNotifications, spriteNotifications, "Notifications")
        .SetToggle(ControlNotification::Instance->NotificationEnable(),
                   [](bool on) { ControlNotification::Instance->SetNotificationEnable(on); });

    // The settings close before the language dialog is asked for, while the two buttons below
    // leave them open.
    AddButton(*rectLanguage, preButtonNormal, "Language", [this] {
        Close();
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Language);
    });
    AddButton(*rectSupport, preButtonNormal, "Support", [] { ControlMain::Instance->OpenUrl(SupportMail()); });
    AddButton(*rectPrivacyPolicy, preButtonNormal, "Privacy Policy",
              [] { ControlMain::Instance->OpenUrl(std::string(BuildSettings::privacyAddress)); });
}

std::string PopBoxSettings::GetNewLine(int count, std::string_view newLine) {
    // The count is a copy and is used up by the loop; zero or less gives an empty string.
    std::string lines;
    while (count-- > 0) lines += newLine;
    return lines;
}

std::string PopBoxSettings::SupportMail() {
    // Already percent-encoded, so it may only join the text after the lines themselves have been
    // encoded; encoding it again would turn its % signs into text.
    constexpr std::string_view newLine = "%0d%0a";
    const GameMode mode = ControlMain::Instance->GameModeInfo();
    const Vec2 screen = Camera::Current().ScreenSize();
    std::string lines[] = {
        "Please don't delete the important info below!",
        "System Version:" + Device::Current().operatingSystem,
        "Model:" + Device::Current().model,
        fmt::format("Screen:{}X{}", screen.x, screen.y),
        fmt::format("Game Mode:{}", ControlMain::GetGameModeName(mode)),
        fmt::format("Level:{}", ControlMain::Instance->GetUnlock(mode) + 1),
        fmt::format("Level Language:{}", LocalizationManager::Instance().Language()),
        fmt::format("APP Version:{}", BuildSettings::versionName),
    };
    // Encodes in place, so that spaces, & or other reserved characters in a device name cannot end
    // the body early or break the link.
    for (std::string& line : lines) line = PercentEncode(line);
    // The ten line breaks come first and leave the player room to write above the details.
    return fmt::format("mailto:{}?subject={}&body={}{}", BuildSettings::supportMail, PercentEncode("Quillmoor Support"),
                       GetNewLine(10, newLine), Join(lines, newLine));
}

}  // namespace Quillmoor
