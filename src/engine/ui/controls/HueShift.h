#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Turns the colours of its node's image round the colour circle.
class HueShift : public Component {
public:
    /// A share of the circle, from -0.5 to 0.5.
    float hue = 0;
    /// Saturation that is added once `hue` leaves 0, since a pale picture would hardly show the turn.
    float vividness = 0;

    static Pixel Shifted(Pixel pixel, float hue, float addedSaturation = 0);

private:
    void Update() override;
};

}  // namespace Quillmoor
