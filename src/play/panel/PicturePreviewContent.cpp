/*
 * Flies a copy of the picture from its place on the panel to the middle of the world at a larger
 * scale, and back again on a tap. `enableClick` decides whether a tap closes it, and the group's
 * `interactable` is on only between flights. The back key's switch is saved on opening and
 * restored when closing begins.
 */
#include "play/panel/PicturePreviewContent.h"

#include "engine/motion/Tween.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

void PicturePreviewContent::Init(const SpritePtr& sprite, Vec2 position, float scale) {
    initPosition = position;
    initScale = scale;
    imagePreview->sprite = sprite;
    imagePreview->node().SetWorldPosition(position);
    imagePreview->node().SetScale(scale);
    ShowPreview();
}

void PicturePreviewContent::ShowPreview() {
    enableClick = true;
    escapeEnable = ControlInput::EscapeEnable();
    ControlInput::SetEscapeEnable(true);
    group->blocksRaycasts = true;
    // The empty vector is the world's origin.
    ImagePreviewAnim({}, previewScale, [this] { group->interactable = true; });
}

void PicturePreviewContent::OnClick() {
    if (enableClick) HidePreview();
}

void PicturePreviewContent::HidePreview() {
    // A second tap during the flight back must not start another closing.
    enableClick = false;
    ControlInput::SetEscapeEnable(escapeEnable);
    ImagePreviewAnim(initPosition, initScale, [this] { Run(CloseOverlay()); });
}

Routine PicturePreviewContent::CloseOverlay() {
    // A guide may have come up during the flight. Hiding that instead would leave the preview open for good.
    const GameCanvas* own = node().GetInParents<GameCanvas>();
    while (ControlCanvas::Instance->PeekCanvas() != own) co_await NextFrame();
    ControlCanvas::Instance->HideCanvas();
}

void PicturePreviewContent::ImagePreviewAnim(Vec2 targetPosition, float targetScale, std::function<void()> callback) {
    constexpr float flightTime = 0.25f;
    Node& picture = imagePreview->node();
    group->interactable = false;
    KillTweens(picture);
    ScaleTo(picture, targetScale, flightTime);
    WorldMoveTo(picture, targetPosition, flightTime).OnComplete(*this, std::move(callback));
}

void PicturePreviewContent::OnImagePreviewBeginDrag(const PointerEvent& event) {
    // The end of a drag on a picture in flight would let it be closed a second time.
    if (!group->interactable) return;
    enableClick = false;
    // With the picture at (100, 50) and the finger at (130, 40), this is (-30, 10), so the picture
    // doesn't jump to the finger.
    dragOffset = imagePreview->node().WorldPosition() - event.position;
}

void PicturePreviewContent::OnImagePreviewDrag(const PointerEvent& event) {
    if (dragOffset) imagePreview->node().SetWorldPosition(event.position + *dragOffset);
}

void PicturePreviewContent::OnImagePreviewEndDrag() {
    // A drag that was refused has no offset, so its end leaves taps as they were.
    if (std::exchange(dragOffset, {})) enableClick = true;
}

}  // namespace Quillmoor
