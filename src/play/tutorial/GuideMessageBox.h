#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ButtonNormal;
class PopBoxTextNormal;

/// The card with a guide's message and, if it is given one, a button. It grows with its text.
class GuideMessageBox : public Component {
public:
    Prefab preTextNormal, preButtonNormal;
    Ref<Node> rectMessage;
    /// Inactive until there is a button.
    Ref<Node> rectButton;

    GuideMessageBox& SetTextWidth(float width);
    GuideMessageBox& SetMessage(std::string_view text);
    GuideMessageBox& SetMessageKey(std::string_view key);
    GuideMessageBox& SetButton(std::string_view text, std::function<void()> onClick);
    GuideMessageBox& SetButtonWithKey(std::string_view key, std::function<void()> onClick);

private:
    PopBoxTextNormal& Message();
    ButtonNormal& ButtonFor(std::function<void()> onClick);
    GuideMessageBox& FitToMessage();

    Ref<PopBoxTextNormal> message;
    Ref<ButtonNormal> button;
};

}  // namespace Quillmoor
