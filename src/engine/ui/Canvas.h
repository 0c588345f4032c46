#pragma once

#include "engine/scene/Component.h"

/// The components that govern how a whole subtree is drawn and touched.
namespace Quillmoor {

/// Lifts its subtree out of the hierarchy's drawing order: higher orders are drawn later and touched first.
/// It also frees the subtree from the masks above it.
class Canvas : public Component {
public:
    int sortingOrder = 0;

private:
    void TakeRole(Node::Roles& roles) override { roles.canvas = this; }
};

/// Fades a subtree, and switches its controls and its touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// While off, the controls below do not react, though they still catch touches.
    bool interactable = true;
    /// While off, touches pass through.
    bool blocksRaycasts = true;

    /// Whether every group from this node upwards is interactable.
    static bool Allows(const Node& node) {
        const CanvasGroup* group = node.roles().group;
        if (group && group->IsEnabled() && !group->interactable) return false;
        return !node.Parent() || Allows(*node.Parent());
    }

private:
    void TakeRole(Node::Roles& roles) override { roles.group = this; }
};

/// Clips the children, and the touches on them, to this node's upright rectangle.
class Mask : public Component {
public:
    /// Half the shorter side makes a pill or a circle.
    float cornerRadius = 0;

private:
    void TakeRole(Node::Roles& roles) override { roles.mask = this; }
};

}  // namespace Quillmoor
