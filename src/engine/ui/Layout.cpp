/*
 * Sizes and places the nodes of a subtree, one axis at a time. RebuildLayout walks the tree once
 * for each axis. At a node, an enabled fitter first sets the node's size, an enabled group then
 * places the children within that size, and only then are the children visited. PreferredSize
 * looks down the tree instead: a group asks its children, whose own groups ask theirs, and no
 * answer is kept here between calls.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Graphic.h"

namespace Quillmoor {
namespace {

void LayOut(Node& node, int axis) {
    const Node::Roles& roles = node.roles();
    if (const SizeFitter* fitter = roles.sizeFitter; fitter && fitter->IsEnabled()) {
        if (axis == 0 ? fitter->fitWidth : fitter->fitHeight) node.SetSize(axis, PreferredSize(node, axis));
    }
    // This must come before the children are visited, since a child's own group divides the size
    // that Arrange gives the child here.
    if (roles.layoutGroup && roles.layoutGroup->IsEnabled()) roles.layoutGroup->Arrange(axis);
    for (Node* child : node.Children()) {
        if (child->IsActive()) LayOut(*child, axis);
    }
}

}  // namespace

float PreferredSize(const Node& node, int axis) {
    const Node::Roles& roles = node.roles();
    if (const LayoutElement* element = roles.layoutElement; element && element->IsEnabled()) {
        if (const auto wanted = axis == 0 ? element->preferredWidth : element->preferredHeight) return *wanted;
    }
    if (roles.layoutGroup && roles.layoutGroup->IsEnabled()) return roles.layoutGroup->PreferredSize(axis);
    // A graphic may have no preference either, and then the present size stands.
    const auto wanted = roles.graphic ? roles.graphic->PreferredSize(axis) : std::nullopt;
    return wanted ? *wanted : node.Size()[axis];
}

// Widths come first because a height can depend on them: a text wraps at its node's present width.
void RebuildLayout(Node& root) {
    LayOut(root, 0);
    LayOut(root, 1);
}

bool LayoutGroup::TakesPart(const Node& child) {
    const LayoutElement* element = child.roles().layoutElement;
    return child.IsActive() && !(element && element->ignoreLayout);
}

// The fraction's y counts upwards while offsets run down from the top, so it is turned round: a y
// of 1 leaves no spare room before the content.
float LayoutGroup::LeadingShare(int axis) const {
    const Vec2 share = FractionOf(childAlignment);
    return axis == 0 ? share.x : 1 - share.y;
}

// With both anchors on the same edge, sizeDelta is the length itself. Padding 10, offset 20,
// length 100 and a pivot of 0.5 give 80 from the left, or -80 from the top, as y points up.
void LayoutGroup::Place(Node& child, int axis, float offset, float length) const {
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0 : 1;
    child.sizeDelta[axis] = length;
    child.anchoredPosition[axis] = axis == 0 ? padding.left + offset + length * child.pivot.x
                                             : -(padding.top + offset + length * (1 - child.pivot.y));
}

float LinearLayout::PreferredSize(int axis) const {
    float longest = 0, total = 0;
    for (const Node* child : node().Children()) {
        if (!TakesPart(*child)) continue;
        const float length = Quillmoor::PreferredSize(*child, axis);
        longest = std::max(longest, length);
        total += length + spacing;
    }
    // The loop adds one spacing too many. Lengths 30 and 50 with spacing 10 make a total of 100,
    // so 90 remains; without children the 0 keeps the result from going negative.
    return padding.Total()[axis] + (axis == static_cast<int>(direction) ? std::max(total - spacing, 0.0f) : longest);
}

void LinearLayout::Arrange(int axis) {
    const float room = Room(axis);
    const bool isAlong = axis == static_cast<int>(direction);
    // Size and preferred size both include the padding, so it cancels out, and Place adds the
    // leading part. When the content is too long the spare room is negative, and the content
    // sticks out according to its alignment.
    float offset = isAlong ? (node().Size()[axis] - PreferredSize(axis)) * LeadingShare(axis) : 0;
    for (Node* child : node().Children()) {
        if (!TakesPart(*child)) continue;
        float length = !isAlong && stretchAcross ? room : Quillmoor::PreferredSize(*child, axis);
        if (isAlong) {
            Place(*child, axis, offset, length);
            offset += length + spacing;
        } else {
            // A text can wrap or shrink to the room that there is.
            Graphic* graphic = child->roles().graphic;
            if (graphic && graphic->PreferredSize(axis)) length = std::min(length, room);
            Place(*child, axis, (room - length) * LeadingShare(axis), length);
        }
    }
}

float GridLayout::PreferredSize(int axis) const {
    const int cells =
        static_cast<int>(std::ranges::count_if(node().Children(), [](const Node* child) { return TakesPart(*child); }));
    // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. `columns` must be at
    // least 1.
    const int count = axis == 0 ? std::min(cells, columns) : (cells + columns - 1) / columns;
    return padding.Total()[axis] + std::max(count * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

void GridLayout::Arrange(int axis) {
    const float start = (node().Size()[axis] - PreferredSize(axis)) * LeadingShare(axis);
    int index = 0;
    for (Node* child : node().Children()) {
        if (!TakesPart(*child)) continue;
        const int step = axis == 0 ? index % columns : index / columns;
        Place(*child, axis, start + step * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        // Only children that take part advance the index, so a hidden one leaves no hole. With 3
        // columns, index 4 lands in column 1 of row 1.
        ++index;
    }
}

}  // namespace Quillmoor
