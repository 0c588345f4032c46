#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace Quillmoor {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class SizeFitter;

/// A rectangle in the scene that carries components and children. Later children are drawn over earlier ones.
/// World units are canvas units, the origin is the centre of the screen and y points up.
class Node : public Tracked {
public:
    /// The components that drawing and layout ask for every frame. A node has at most one of each.
    struct Roles {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        LayoutElement* layoutElement = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        SizeFitter* sizeFitter = nullptr;
    };

    std::string name;
    std::string tag;

    /// Two corners in the parent's rectangle, as fractions of it. When they differ, the node stretches with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that is positioned, scaled and turned about.
    Vec2 pivot{0.5f, 0.5f};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{100, 100};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;

    explicit Node(std::string_view name);
    ~Node();

    // Geometry

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetSize(int axis, float length);
    void SetScale(float uniform) { scale = {uniform, uniform}; }
    /// This rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const { return RectOfSize(Size()); }
    Rect RectOfSize(Vec2 size) const { return {-size * pivot, size - size * pivot}; }
    Vec2 SizeIn(const Rect& parentRect) const { return parentRect.Size() * (anchorMax - anchorMin) + sizeDelta; }
    Vec2 PositionIn(const Rect& parentRect) const;
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }
    Affine LocalToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse().Point(point); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

    // Hierarchy

    Node* Parent() const { return parent; }
    /// Do not add, move or reorder children while walking this.
    std::span<Node* const> Children() const { return children; }
    /// A new last child, 100 by 100 and centred.
    Node& AddChild(std::string_view childName);
    /// Becomes the last child of `newParent`; `keepWorld` keeps its place and scale on the screen.
    void SetParent(Node& newParent, bool keepWorld = true);
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view descendantName) const;
    Node* FindWithTag(std::string_view descendantTag) const;
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    // Life

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool isActive);
    /// At the end of the frame, with all that is below it.
    void Destroy();
    /// Lives on when the next scene replaces this one.
    void SurviveSceneChange();

    // Components

    /// On an active node the component wakes before this returns.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this node and below it, depth first, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow()) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    std::vector<Component*> Components() const;
    const Roles& roles() const { return ownRoles; }

    /// Calls `OnMessage` on this node's components; `BroadcastMessage` on those below it too. Only active nodes hear.
    void SendMessage(std::string_view message) const { Deliver(Components(), message); }
    void BroadcastMessage(std::string_view message) const { Deliver(ComponentsBelow(), message); }

private:
    friend class Scene;
    friend class Prefab;

    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::unique_ptr<Node> LeaveParent();
    Node& Adopt(std::unique_ptr<Node> child);
    /// While held, a node counts as inactive: its template is still setting fields.
    void SetHeld(bool isHeld);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    std::vector<Component*> ComponentsBelow() const;
    static void Deliver(const std::vector<Component*>& receivers, std::string_view message);
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }

    Node* parent = nullptr;
    /// In drawing order; `ownedChildren` holds the same nodes in no order.
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Node>> ownedChildren;
    std::vector<std::unique_ptr<Component>> components;
    Roles ownRoles;
    bool active = true;
    bool held = false;
    bool activeInHierarchy = true;
};

}  // namespace Quillmoor
