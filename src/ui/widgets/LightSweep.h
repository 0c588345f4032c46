#pragma once

#include "engine/ui/Image.h"

namespace Quillmoor {

/// A stripe of light that sweeps across a button. Put it inside a `Mask`.
class LightSweep : public Component {
public:
    float duration = 1;
    Vec2 startPosition;
    Vec2 endPosition;
    Ref<Image> image;
    /// Tints the stripe to match the theme.
    bool themeColor = false;
    bool playOnAwake = false;
    bool loop = true;

    void Play() { StartMove(startPosition, endPosition); }
    void StartMove(Vec2 start, Vec2 end);
    void UpdateColor();

protected:
    void Awake() override;
    void Start() override;
};

/// Adds a looping sweep over a face of that width, rounded by `radius` and inset by `margin`. For templates.
LightSweep& AddLightSweep(Node& parent, float width, float radius, Insets margin = {});

}  // namespace Quillmoor
