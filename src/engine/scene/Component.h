#pragma once

#include <string_view>

#include "base/Ref.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace Quillmoor {

/// A piece of behaviour or look on a node. It wakes when its node first becomes active, after its template has set
/// every field; it starts before its first frame step; it is destroyed at the end of the frame in which that was asked.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& node() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return live; }
    /// Removes this component alone.
    void Destroy();

    /// Runs a routine up to its first wait. It ends when the node is deactivated or this component destroyed.
    RunningRoutine Run(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, active or not, unless this component is destroyed first.
    void Invoke(std::string_view name, float delay, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Everything that dies in the same frame can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// See `Node::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/) {}

private:
    friend class Node;
    friend class Scene;

    /// The frame step. Most components have none, and this default takes them off the list.
    virtual void Update() { hasStep = false; }
    /// Lets the UI's components enter themselves in their node's roles.
    virtual void TakeRole(Node::Roles& /*roles*/) {}

    /// Wakes, enables or disables this component to match its node.
    void FollowNode();
    void Retire();

    Node* owner = nullptr;
    bool enabled = true;
    bool live = false;
    bool awake = false;
    bool started = false;
    bool retired = false;
    bool hasStep = true;
};

}  // namespace Quillmoor
