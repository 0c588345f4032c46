#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/Ambient.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// A scene that is being made ready behind the present one.
struct SceneLoad {
    /// Where `progress` stops while the activation is held.
    static constexpr float loaded = 0.9f;

    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// Owns every node, and walks their components through waking, starting, stepping and destruction.
class Scene : public Ambient<Scene> {
public:
    using Builder = std::function<void(Node& sceneRoot)>;

    /// The next scene has replaced the last one, and its components have woken.
    Event<> activeSceneChanged;

    Scene();

    /// The parent of the present scene's top nodes. Like the other layers, it fills the screen.
    static Node& Root() { return *Current().present; }
    /// For what the device draws over the game. It takes touches even while the game is paused or ignores input.
    static Node& SystemLayer() { return *Current().system; }
    /// Above all layers.
    static Node& Top() { return Current().top; }

    /// Builds a scene on the next frame and keeps it asleep until its activation is allowed.
    /// It then replaces everything in the present scene but the survivors.
    static std::shared_ptr<SceneLoad> LoadInBackground(Builder build);
    /// Builds and activates a scene at once. Not for use inside a frame.
    void Load(const Builder& build);

    void AdvanceLoad();
    void StartComponents();
    void StepComponents();
    void DestroyDoomed();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys everything now.
    void Clear();

private:
    friend class Component;
    friend class Node;

    Node& AddLayer(std::string_view name);
    Node& BuildAsleep(const Builder& build);
    void Activate(Node& scene);

    Node top{"Top"};
    Node* survivors = &AddLayer("Survivors");
    Node* present = &AddLayer("Scene");
    Node* system = &AddLayer("System");

    std::shared_ptr<SceneLoad> load;
    Builder buildNext;
    Node* next = nullptr;

    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> stepping;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
};

}  // namespace Quillmoor
