#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Toggle.h"

namespace Quillmoor {

class PopBoxTextNormal;

/// One row of the settings: an icon, a name and a switch.
class SettingToggle : public Component {
public:
    Prefab preTextNormal;
    Ref<Image> image;
    Ref<Node> rectText;
    Ref<Toggle> toggle;
    /// Poses the switch, from 0 for off to 1 for on.
    std::function<void(float)> poseSwitch;

    SettingToggle& SetImage(SpritePtr sprite);
    SettingToggle& SetTextKey(std::string_view key);
    SettingToggle& SetText(std::string_view text);
    /// The handler hears only of later changes.
    SettingToggle& SetToggle(bool isOn, std::function<void(bool)> handler);

private:
    PopBoxTextNormal& TextNormal();

    Ref<PopBoxTextNormal> textNormal;
    float position = 0;
};

}  // namespace Quillmoor
