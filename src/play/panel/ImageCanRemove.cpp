/*
 * Shows or hides a word's marker and turns a tap into a request for that word's meaning.
 */
#include "play/panel/ImageCanRemove.h"

#include "play/panel/CanvasGameText.h"
#include "services/ControlSound.h"

namespace Quillmoor {

void ImageCanRemove::Show() {
    group->alpha = 1;
    // A marker without an enabled button stays visible but lets touches through to whatever lies
    // beneath.
    if (buttonEnable) group->blocksRaycasts = true;
}

void ImageCanRemove::Hide() {
    group->alpha = 0;
    group->blocksRaycasts = false;
}

void ImageCanRemove::SetButtonEnable(bool isEnable, bool blockRaycast) {
    buttonEnable = group->interactable = isEnable;
    group->blocksRaycasts = blockRaycast;
}

void ImageCanRemove::OnClick() {
    ControlSound::Instance->PlayClick();
    CanvasGameText::Instance->ClickWordButton(word, false);
}

}  // namespace Quillmoor
