#pragma once

#include "engine/scene/Component.h"

/// Components that move their node's anchored position toward a target a little in every frame.
namespace Quillmoor {

/// Stops within a unit of its target.
class UIPosition : public Component {
public:
    float smoothTime = 0.1f;

    void SetTargetPosition(Vec2 position);
    void MoveUp(float distance) { SetTargetPosition(node().anchoredPosition + Vec2{0, distance}); }
    void MoveDown(float distance) { MoveUp(-distance); }

private:
    void Update() override;

    Vec2 target;
    Vec2 velocity;
    /// A move is pending.
    bool flag = false;
};

/// Ends exactly on its target.
class UIPositionNew : public Component {
public:
    float moveTime = 0.1f;

    void SetTargetPosition(Vec2 position);
    /// At once.
    void SetPosition(Vec2 position) { node().anchoredPosition = target = position; }
    Vec2 TargetPosition() const { return target; }

private:
    void Update() override;

    Vec2 target;
    Vec2 velocity;
    bool isStart = false;
};

}  // namespace Quillmoor
