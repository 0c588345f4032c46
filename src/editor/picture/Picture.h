#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor::LevelEditor {

/// The picture inside the frame. It can be dragged, zoomed and stretched, and always ends up covering the frame.
class Picture : public Component, public DragHandler, public WheelHandler {
public:
    Ref<CanvasGroup> group;
    Ref<Image> image;

    Picture& SetTexture(std::optional<Bitmap> texture);
    /// The frame's.
    Picture& SetSize(Vec2 size);
    const std::optional<Bitmap>& GetTexture() const { return texturePic; }

    /// Shows the texture just large enough to cover the frame.
    void UpdatePicture();
    void ChangeAcpectRatio(float ratio);
    void Preview(bool preview) { group->blocksRaycasts = !preview; }
    void DestroySelf() { node().Destroy(); }

    void OnScroll(float delta);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { node().SetWorldPosition(event.position + dragOffset); }
    void OnEndDrag(const PointerEvent&) override { CheckScaleAndPosition(); }

private:
    static constexpr float zoomPerNotch = 0.1f;
    /// At 0 and below, a picture could never grow back.
    static constexpr float smallestScale = 0.01f;

    void OnWheel(float notches) override { OnScroll(notches); }
    void DoScale(float scale);
    /// Grows and slides until the frame is covered.
    void CheckScaleAndPosition();
    void CheckPosMove(Vec2 targetSize, int dimension);
    Vec2 GetRealSize() const { return image->node().Size() * image->node().scale * node().scale; }

    std::optional<Bitmap> texturePic;
    Vec2 pictureSize;
    Vec2 dragOffset;
    Tween zoom;
};

/// The uniform scale at which a picture just covers a frame.
inline float ScaleToCover(Vec2 picture, Vec2 frame) {
    return std::max(frame.x / picture.x, frame.y / picture.y);
}

}  // namespace Quillmoor::LevelEditor
