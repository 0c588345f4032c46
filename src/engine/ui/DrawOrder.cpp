/*
 * Walks a subtree, parents before children, and lists its live graphics with all that they
 * inherit: transform, clip, alpha and sorting order. Each node changes its own copy of the
 * parent's placement and hands it to its children, so siblings do not affect each other. The list
 * is then put in sorting order.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {
namespace {

constexpr float faintestVisible = 0.5f / 255;
/// Above any order that the game gives a canvas.
constexpr int systemLayerOrder = 1'000'000;

template <class T>
T* IfLive(T* component) {
    return component && component->IsLive() ? component : nullptr;
}

}  // namespace

bool Placement::Contains(Vec2 point) const {
    // A node scaled to nothing has no inverse, so the determinant is checked first.
    return transform.Determinant() != 0 && clip.bounds.Contains(point) &&
           rect.Contains(transform.Inverse().Point(point));
}

const std::vector<Placement>& DrawOrder::Collect(const Node& root, Purpose newPurpose) {
    purpose = newPurpose;
    placements.clear();
    // The parent lends only its transform and rectangle. Groups, masks and canvases above the root
    // do not count.
    const Node* parent = root.Parent();
    Visit(root, {.transform = parent ? parent->LocalToWorld() : Affine{},
                 .rect = parent ? parent->LocalRect() : Rect{},
                 .alpha = 1});

    // The sequence settles equal orders, so that later nodes stay in front.
    const auto rank = [](const Placement& placed) { return std::pair(placed.sortingOrder, placed.sequence); };
    if (!std::ranges::is_sorted(placements, {}, rank)) std::ranges::sort(placements, {}, rank);
    return placements;
}

void DrawOrder::Visit(const Node& node, const Placement& parent) {
    if (!node.IsActiveInHierarchy()) return;
    const Node::Roles& roles = node.roles();
    Placement here = parent;

    if (const CanvasGroup* group = IfLive(roles.group)) {
        here.alpha *= group->alpha;
        // Leaves out the whole subtree. Touches ignore alpha, so a faded group can still catch
        // them.
        if (purpose == Purpose::Drawing ? here.alpha < faintestVisible : !group->blocksRaycasts) return;
    }
    if (&node == &Scene::SystemLayer()) here.sortingOrder = systemLayerOrder;
    if (const Canvas* canvas = IfLive(roles.canvas)) {
        // Replaces the inherited order instead of adding to it. Below the system layer, an order
        // of 5 becomes 1,000,005; comparing with half leaves room for negative orders there.
        here.sortingOrder = canvas->sortingOrder + (parent.sortingOrder > systemLayerOrder / 2 ? systemLayerOrder : 0);
        here.clip = {};
    }
    here.transform = parent.transform * Affine::From(node.PositionIn(parent.rect), node.rotation, node.scale);
    here.rect = node.RectOfSize(node.SizeIn(parent.rect));
    here.graphic = IfLive(roles.graphic);
    here.sequence = static_cast<int>(placements.size());
    // Listed before the mask is applied, so a mask clips its children but not its own graphic.
    if (here.graphic) placements.push_back(here);

    if (const Mask* mask = IfLive(roles.mask)) {
        // These bounds are already cut by the outer clip, so nested masks narrow each other.
        here.clip.bounds = here.Bounds();
        if (mask->cornerRadius > 0) {
            here.clip.rounded = here.transform.Bounds(here.rect);
            // Brings the radius to world scale: 10 in a node scaled by 2 gives 20.
            here.clip.radius = mask->cornerRadius * here.transform.xAxis.Length();
        }
    }
    for (const Node* child : node.Children()) Visit(*child, here);
}

}  // namespace Quillmoor
