/*
 * Places the shadows under the board's columns and the bar beneath them through Place, which
 * either gives the follower a new target or jumps. A column shadow remembers its column, so
 * SetDataPosition has to come before ResetHorizontalOffset.
 */
#include "play/board/ImageShadow.h"

#include "play/board/ImageQuad.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowPosition.h"

namespace Quillmoor {
namespace {

constexpr float disableTime = 0.2f;
constexpr float barHeight = 50;

}  // namespace

void ImageShadow::ResetBottomButton(float drop) {
    // Counted from the target, so a drop during a glide adds up.
    Place(node().Get<UIPositionNew>()->TargetPosition() - Vec2{0, drop}, true);
}

void ImageShadow::Place(Vec2 position, bool glide) {
    auto& follower = *node().Get<UIPositionNew>();
    glide ? follower.SetTargetPosition(position) : follower.SetPosition(position);
}

void ImageShadow1::SetDataPosition(int column, int width, float size, float shadowY, float horizontalOffset) {
    dataPosition = column;
    ResetHorizontalOffset(width, size, shadowY, horizontalOffset, false);
}

void ImageShadow1::ResetHorizontalOffset(int width, float size, float shadowY, float horizontalOffset,
                                         bool isToCenter) {
    // Centred on the row: with 5 columns of size 100, column 0 lies at -200, column 2 at 0 and
    // column 4 at 200.
    Place({horizontalOffset + size * static_cast<float>(2 * dataPosition - (width - 1)) / 2, shadowY}, isToCenter);
}

void ImageShadow1::Display() {
    node().Get<UIAlpha>()->Display();
}

void ImageShadow1::Disappear() {
    node().Get<UIAlpha>()->Disappear();
}

void ImageShadow1::Destroy() {
    Disappear();
    Invoke("DestroyNow", disableTime, [this] { DestroyNow(); });
}

void ImageShadow2::SetLength(int length, int offset, float size, float shadowY, float scale, float horizontalOffset,
                             bool isToCenter) {
    if (length == 0) return node().Destroy();
    node().SetSize({static_cast<float>(length) * ImageQuad::designSize, barHeight});
    node().SetScale(scale);
    // An excess of 1 column on the right moves the middle half a column to the left.
    Place({horizontalOffset - size * static_cast<float>(offset) / 2, shadowY}, isToCenter);
}

}  // namespace Quillmoor
