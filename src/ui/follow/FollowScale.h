#pragma once

#include "engine/scene/Component.h"

/// Components that move their node's scale toward a target a little in every frame.
namespace Quillmoor {

/// Shrinks its node to nothing until it is displayed; then grows past full size and snaps back.
class UIScale : public Component {
public:
    float smoothTime1 = 0.1f;
    /// For the snap back.
    float smoothTime2 = 0.03f;

    void Display();
    void Disappear(float scale = 0);
    void DisplayWithoutAnimation();
    void SetTargetScale(Vec2 scale) { target = scale; }

protected:
    float overshoot = 1.1f;

private:
    void Update() override;

    Vec2 target;
    Vec2 velocity;
    bool popping = false;
};

/// The same with a larger pop.
class UIScaleTwo : public UIScale {
public:
    UIScaleTwo() { overshoot = 1.2f; }
};

/// Rests until it is given a target, and ends exactly on it.
class UIScaleNew : public Component {
public:
    float scaleTime = 0.1f;

    void SetTargetScale(Vec2 scale);
    /// At once.
    void SetScale(Vec2 scale) { node().scale = target = scale; }

private:
    void Update() override;

    Vec2 target;
    Vec2 velocity;
    bool isStart = false;
};

}  // namespace Quillmoor
