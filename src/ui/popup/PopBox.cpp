/*
 * Lets a dialog close itself and fill its slots with standard widgets. Closing goes through
 * ControlMain's CanvasBack, which acts on more than this dialog, so Close first asks IsOpen
 * whether this one is in the current frame.
 */
#include "ui/popup/PopBox.h"

#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxContent.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {

bool PopBox::IsOpen() const {
    const PopBoxContent* frame = CanvasPopBox::Instance->Current();
    // Compared by address, so another dialog of the same kind does not count.
    return frame && &frame->Dialog() == this;
}

void PopBox::Close() const {
    if (IsOpen()) ControlMain::Instance->CanvasBack();
}

PopBoxTextNormal& PopBox::AddText(Node& slot, std::string_view key, std::vector<std::string> insert) {
    return PopBoxTextNormal::prefab.Instantiate<PopBoxTextNormal>(slot).SetTextKey(key, std::move(insert));
}

ButtonNormal& PopBox::AddButton(Node& slot, const Prefab& look, std::string_view key,
                                std::function<void()> action) const {
    auto& button = look.Instantiate<ButtonNormal>(slot).SetOnClick(*this, std::move(action));
    return key.empty() ? button : button.SetTextKey(key);
}

}  // namespace Quillmoor
