#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/Ambient.h"

namespace Quillmoor {

/// Maps the world onto the device's screen. Screen positions are pixels from the bottom left corner.
/// The screen's size is fixed for a launch; a resized window only scales the picture.
class Camera : public Ambient<Camera>, public Tracked {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 960;
    Color background = Color::Black();

    explicit Camera(Vec2 screenSize) : screenSize(screenSize) {}

    Vec2 ScreenSize() const { return screenSize; }
    float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
    Rect View() const { return Rect::Around({}, screenSize / PixelsPerUnit()); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return (pixel - screenSize / 2) / PixelsPerUnit(); }
    Vec2 WorldToScreen(Vec2 point) const { return point * PixelsPerUnit() + screenSize / 2; }

private:
    Vec2 screenSize;
};

}  // namespace Quillmoor
