#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// The three switches, and the ways to the language choice, the support mail and the privacy policy.
class PopBoxSettings : public PopBox {
public:
    Prefab preSettingToggle;
    Prefab preButtonNormal;
    SpritePtr spriteMusic, spriteSound, spriteNotifications;
    Ref<Node> rectMusic, rectSound, rectNotifications;
    Ref<Node> rectLanguage, rectSupport, rectPrivacyPolicy;

    void ShowHandler() override;

    static std::string GetNewLine(int count, std::string_view newLine);

private:
    static std::string SupportMail();
};

}  // namespace Quillmoor
