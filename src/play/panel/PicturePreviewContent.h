#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// The enlarged picture. It can be dragged about, and a tap sends it back to where it came from.
class PicturePreviewContent : public Component {
public:
    /// Hands the drags that begin on its node to the preview.
    class Grip : public Component, public DragHandler {
    public:
        Ref<PicturePreviewContent> preview;

        void OnBeginDrag(const PointerEvent& event) override { preview->OnImagePreviewBeginDrag(event); }
        void OnDrag(const PointerEvent& event) override { preview->OnImagePreviewDrag(event); }
        void OnEndDrag(const PointerEvent&) override { preview->OnImagePreviewEndDrag(); }
    };

    Ref<Image> imagePreview;
    Ref<CanvasGroup> group;

    void Init(const SpritePtr& sprite, Vec2 position, float scale);
    /// Closes the preview, unless it is being dragged or is closing already.
    void OnClick();
    void DestroySelf() { node().Destroy(); }

private:
    static constexpr float previewScale = 1.35f;

    void ShowPreview();
    void HidePreview();
    Routine CloseOverlay();
    void ImagePreviewAnim(Vec2 targetPosition, float targetScale, std::function<void()> callback);
    void OnImagePreviewBeginDrag(const PointerEvent& event);
    void OnImagePreviewDrag(const PointerEvent& event);
    void OnImagePreviewEndDrag();

    Vec2 initPosition;
    float initScale = 1;
    /// From the finger to the picture, during a drag.
    std::optional<Vec2> dragOffset;
    bool enableClick = false;
    /// The back key's switch, as it was before the preview.
    bool escapeEnable = true;
};

}  // namespace Quillmoor
