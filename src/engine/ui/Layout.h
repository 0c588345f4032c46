#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

/// Automatic layout. It runs every frame after the tweens: first all widths, then all heights.
/// Throughout, axis 0 is horizontal and axis 1 vertical.
namespace Quillmoor {

enum class Axis { Horizontal, Vertical };

/// Tells the layout above what size this node wants.
class LayoutElement : public Component {
public:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// The node keeps its own place, and takes no room.
    bool ignoreLayout = false;

private:
    void TakeRole(Node::Roles& roles) override { roles.layoutElement = this; }
};

/// Gives its own node the size that it prefers.
class SizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;

private:
    void TakeRole(Node::Roles& roles) override { roles.sizeFitter = this; }
};

/// Base of the layouts that place their node's active children. They set the children's anchors and positions.
class LayoutGroup : public Component {
public:
    Insets padding;
    Anchor childAlignment = Anchor::MiddleCenter;

    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    static bool TakesPart(const Node& child);
    /// `offset` is from the left or the top of the padded area.
    void Place(Node& child, int axis, float offset, float length) const;
    float Room(int axis) const { return node().Size()[axis] - padding.Total()[axis]; }
    /// How much of the spare room goes before the content.
    float LeadingShare(int axis) const;

private:
    void TakeRole(Node::Roles& roles) override { roles.layoutGroup = this; }
};

/// A row or a column. Children take their preferred size; those with no preference keep the size that they have.
class LinearLayout : public LayoutGroup {
public:
    Axis direction = Axis::Vertical;
    float spacing = 0;
    /// Every child is as wide as the column, or as high as the row.
    bool stretchAcross = false;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
public:
    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
};

/// What the node's layout element, layout group or text asks for, in that order; else the size that it has.
float PreferredSize(const Node& node, int axis);

/// Lays a subtree out now, for code that needs the result before the end of the frame.
void RebuildLayout(Node& root);

}  // namespace Quillmoor
