#pragma once

#include "engine/scene/Component.h"

/// What the board stands on. Both kinds are placed from the middle of the board layer's bottom edge.
namespace Quillmoor {

class ImageShadow : public Component {
public:
    static constexpr std::string_view sortTag = "ShadowSort";

    /// Glides down.
    void ResetBottomButton(float drop);

protected:
    void Place(Vec2 position, bool glide);
};

/// The shadow under one column.
class ImageShadow1 : public ImageShadow {
public:
    void SetDataPosition(int column, int width, float size, float shadowY, float horizontalOffset);
    int GetDataPosition() const { return dataPosition; }
    /// With `isToCenter` it glides there.
    void ResetHorizontalOffset(int width, float size, float shadowY, float horizontalOffset, bool isToCenter);
    void Display();
    void Disappear();
    /// Fades out first.
    void Destroy();
    void DestroyNow() { node().Destroy(); }

private:
    int dataPosition = 0;
};

/// The floor bar under the whole bottom row.
class ImageShadow2 : public ImageShadow {
public:
    /// Spans `length` columns whose right margin exceeds their left one by `offset`. Without columns it is destroyed.
    void SetLength(int length, int offset, float size, float shadowY, float scale, float horizontalOffset,
                   bool isToCenter);
};

}  // namespace Quillmoor
