/*
 * Keeps the tree of nodes: where each lies, who owns it, whether it is active and which components
 * it carries. Geometry is worked out on demand by walking up the parents, so nothing needs
 * refreshing after a field changes. Activity is stored instead, and RefreshActivity must follow a
 * change of parent or of an activity flag. It marks the subtree, then lets the affected components
 * wake, enable or disable. Destruction is queued on the Scene.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {
namespace {

// A child is tested before its own descendants, and the starting node itself is not tested.
Node* FindBelow(const Node& node, std::string Node::*field, std::string_view wanted) {
    for (Node* child : node.Children()) {
        if (child->*field == wanted) return child;
        if (Node* found = FindBelow(*child, field, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string_view name) : name(name) {}

Node::~Node() = default;

Vec2 Node::Size() const {
    // With equal anchors the parent adds nothing, so the walk up through its size is skipped.
    return anchorMin == anchorMax ? sizeDelta : SizeIn(ParentRect());
}

void Node::SetSize(Vec2 size) {
    // Solves SizeIn for `sizeDelta`. With anchors at 0 and 1 in a parent 400 wide, a width of 300
    // stores -100.
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

void Node::SetSize(int axis, float length) {
    const float stretch = anchorMax[axis] - anchorMin[axis];
    sizeDelta[axis] = stretch == 0 ? length : length - ParentRect().Size()[axis] * stretch;
}

Vec2 Node::PositionIn(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.2 +
    // 0.4 * 0.5 = 0.4 of the parent.
    return parentRect.PointAt(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Vec2 Node::LocalPosition() const {
    return PositionIn(ParentRect());
}

Affine Node::LocalToWorld() const {
    const auto local = Affine::From(LocalPosition(), rotation, scale);
    return parent ? parent->LocalToWorld() * local : local;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Node& Node::AddChild(std::string_view childName) {
    Node& child = Adopt(std::make_unique<Node>(childName));
    // A new node has no components to tell, so the flag is copied directly. Under an inactive
    // parent this keeps added components asleep.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(child.get());
    return *ownedChildren.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
    auto& siblings = parent->ownedChildren;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the slot is erased, or the erasure would destroy this node. A
    // caller that drops the result frees the whole subtree.
    auto self = std::move(*place);
    siblings.erase(place);
    std::erase(parent->children, this);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorld) {
    assert(!newParent.IsInside(*this));
    // Measured before the move, since all three depend on the old parent.
    const Vec2 position = WorldPosition();
    const Vec2 size = Size();
    const Vec2 outerScale = parent->WorldScale();
    newParent.Adopt(LeaveParent());
    if (keepWorld) {
        const Vec2 newOuterScale = newParent.WorldScale();
        for (const int axis : {0, 1}) {
            // Moving from an outer scale of 2 to one of 0.5 turns a scale of 1 into 4. A zero
            // outer scale cannot be made up for, so the scale stays.
            if (newOuterScale[axis] != 0) scale[axis] *= outerScale[axis] / newOuterScale[axis];
        }
        SetSize(size);
        SetWorldPosition(position);
    }
    RefreshActivity();
}

bool Node::IsInside(const Node& ancestor) const {
    // A node counts as inside itself, so SetParent's assertion also rules out a node becoming its
    // own parent.
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this node: moving A in A, B, C to 1 gives B, A, C.
    // SetAsLastSibling passes 3 there, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Node* Node::Find(std::string_view descendantName) const {
    return FindBelow(*this, &Node::name, descendantName);
}

Node* Node::FindWithTag(std::string_view descendantTag) const {
    return FindBelow(*this, &Node::tag, descendantTag);
}

std::string Node::Path() const {
    // The root and the layers directly below it are the engine's own, and have no name worth telling.
    const bool isTop = !parent || !parent->parent || !parent->parent->parent;
    // A node directly below a layer also answers its bare name, so a path starts there: "A/B" for
    // B in A in the scene.
    return isTop ? name : parent->Path() + "/" + name;
}

void Node::SetActive(bool isActive) {
    active = isActive;
    RefreshActivity();
}

void Node::SetHeld(bool isHeld) {
    held = isHeld;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole subtree is marked first, so that a waking component finds its children active.
    std::vector<Component*> affected;
    MarkActivity(affected);
    // FollowNode reads the flags afresh, so a callback that changes activity again is still
    // followed correctly. Destroy only queues, which keeps these pointers good meanwhile.
    for (Component* component : affected) component->FollowNode();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool now = active && !held && (!parent || parent->activeInHierarchy);
    // Descendants depend on this node only through this flag, so when it is unchanged they are
    // already in step.
    if (std::exchange(activeInHierarchy, now) == now) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->MarkActivity(affected);
}

void Node::Destroy() {
    Scene::Current().doomedNodes.push_back(this);
}

void Node::SurviveSceneChange() {
    SetParent(*Scene::Current().survivors);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.TakeRole(ownRoles);
    // Comes last because it may run Awake, which can already use the node and its roles.
    added.FollowNode();
}

void Node::Detach(Component& component) {
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
    // Roles are rebuilt from the components that remain, so none points at the one just freed.
    ownRoles = {};
    for (const auto& remaining : components) remaining->TakeRole(ownRoles);
}

std::vector<Component*> Node::Components() const {
    std::vector<Component*> all;
    for (const auto& component : components) all.push_back(component.get());
    return all;
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> all;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components) all.push_back(component.get());
        for (const Node* child : node.children) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

void Node::Deliver(const std::vector<Component*>& receivers, std::string_view message) {
    for (Component* receiver : receivers) {
        // Asked for each receiver in turn, since an earlier one may have deactivated a later one's
        // node. A disabled component on an active node still hears.
        if (receiver->node().IsActiveInHierarchy()) receiver->OnMessage(message);
    }
}

}  // namespace Quillmoor
