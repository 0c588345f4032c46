/*
 * Passes the state of a row's toggle on to subscribers through one event, whether the user or code
 * changes it.
 */
#include "editor/picture/PicWordManagerContent.h"

#include "editor/LevelEditorController.h"

namespace Quillmoor::LevelEditor {

void PicWordManagerContent::Start() {
    // Not before now, so that building the list counts as no change.
    toggleSpecial->onValueChanged.Subscribe(*this, [this](bool isOn) { OnToggleSpecialValueChanged(isOn); });
}

void PicWordManagerContent::AddWordTypeAction(const Tracked& owner, const std::function<void(bool)>& action) {
    OnUpdateWordType.Subscribe(owner, action);
    // The event reports later changes only, so a new subscriber gets the present state here.
    action(IsSpecial());
}

void PicWordManagerContent::SetSpecial(bool isSpecial) {
    toggleSpecial->SetOn(isSpecial);
    // Raised directly because before Start nothing here listens to the toggle.
    OnUpdateWordType.Raise(isSpecial);
}

void PicWordManagerContent::OnToggleSpecialValueChanged(bool isOn) {
    LevelEditorController::SetPictureWordDirty();
    OnUpdateWordType.Raise(isOn);
}

}  // namespace Quillmoor::LevelEditor
