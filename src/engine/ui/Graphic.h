#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

class Painter;

/// Base of everything that is drawn. A node has at most one.
class Graphic : public Component {
public:
    Color color;
    /// Whether it catches touches, however transparent it is.
    bool raycastTarget = false;
    /// Multiplies `color`. Controls set it to look pressed or disabled.
    Color stateTint;

    /// `rect` is the node's rectangle in its own space.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// The width (axis 0) or height (axis 1) that it would like from a layout, if it cares.
    virtual std::optional<float> PreferredSize(int /*axis*/) { return {}; }

private:
    void TakeRole(Node::Roles& roles) override { roles.graphic = this; }
};

}  // namespace Quillmoor
