/*
 * Lets the user drag, zoom and stretch a picture freely and puts it right afterwards. The end of a
 * drag, a stretch and the end of a zoom all lead to CheckScaleAndPosition, which grows a picture
 * that has become too small and slides it back over the frame. SetTexture and SetSize must come
 * before UpdatePicture, which needs both.
 */
#include "editor/picture/Picture.h"

#include "editor/LevelEditorController.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor::LevelEditor {

Picture& Picture::SetTexture(std::optional<Bitmap> texture) {
    texturePic = std::move(texture);
    return *this;
}

Picture& Picture::SetSize(Vec2 size) {
    pictureSize = size;
    return *this;
}

void Picture::UpdatePicture() {
    if (!texturePic) return;
    image->sprite = UtilityTools::ConvertToSprite(*texturePic);
    image->raycastTarget = true;
    image->SetNativeSize();
    // A 400×200 picture in a 300×300 frame gets max(0.75, 1.5) = 1.5 and becomes 600×300.
    node().SetScale(ScaleToCover(image->node().Size(), pictureSize));
}

void Picture::ChangeAcpectRatio(float ratio) {
    image->node().scale = {ratio, 1};
    CheckScaleAndPosition();
}

void Picture::OnScroll(float delta) {
    LevelEditorController::SetPictureDirty();
    DoScale(std::max(node().scale.x + zoomPerNotch * delta, smallestScale));
}

void Picture::OnBeginDrag(const PointerEvent& event) {
    LevelEditorController::SetPictureDirty();
    // A slide that is still running would fight the pointer over the position.
    KillTweens(node());
    dragOffset = node().WorldPosition() - event.pressPosition;
}

void Picture::DoScale(float scale) {
    zoom.Kill();
    zoom =
        ScaleTo(node(), scale, tweenTime).SetEase(Ease::Linear).OnComplete(*this, [this] { CheckScaleAndPosition(); });
}

void Picture::CheckScaleAndPosition() {
    // Without this, a picture that is a rounding error too small would be regrown for ever.
    constexpr float tolerance = 1e-5f;
    if (!texturePic) return;
    const Vec2 real = GetRealSize();
    // Never below 1, so a picture larger than the frame keeps its size.
    const float growth = std::max(ScaleToCover(real, pictureSize), 1.0f);
    if (growth > 1 + tolerance) DoScale(growth * node().scale.x);
    // Aims at the size after the growth, whose tween has only just begun.
    for (const int dimension : {0, 1}) CheckPosMove(real * growth, dimension);
}

void Picture::CheckPosMove(Vec2 targetSize, int dimension) {
    // Half the overhang: a picture 600 wide over a frame of 300 may lie 150 off centre before an
    // edge shows.
    const float limit = std::abs(targetSize[dimension] - pictureSize[dimension]) / 2;
    const float from = node().anchoredPosition[dimension];
    if (std::abs(from) <= limit) return;
    Animate(node(), tweenTime, [=, this](float t) {
        ExtensionMethods::SetAnchorPosValue(node(), Lerp(from, std::copysign(limit, from), t), dimension);
    });
}

}  // namespace Quillmoor::LevelEditor
