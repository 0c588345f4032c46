/*
 * Moves components through their lives in batches, and swaps one scene for the next. Woken
 * components wait in `unstarted`, move to `stepping` when they start, and are freed through the
 * doomed lists. A background load needs at least two calls of AdvanceLoad: one builds the scene
 * under a held layer, a later one activates it once allowed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Component.h"

namespace Quillmoor {

Scene::Scene() = default;

Node& Scene::AddLayer(std::string_view name) {
    Node& layer = top.AddChild(name);
    layer.anchorMin = {0, 0};
    layer.anchorMax = {1, 1};
    layer.sizeDelta = {};
    return layer;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(Builder build) {
    Scene& scene = Current();
    scene.buildNext = std::move(build);
    return scene.load = std::make_shared<SceneLoad>();
}

void Scene::Load(const Builder& build) {
    Activate(BuildAsleep(build));
}

Node& Scene::BuildAsleep(const Builder& build) {
    Node& scene = AddLayer("Scene");
    scene.SetHeld(true);
    build(scene);
    return scene;
}

void Scene::Activate(Node& scene) {
    // The old scene is destroyed before the new one wakes, so its OnDestroy calls come before the
    // new Awake calls. Root already answers the new scene by then.
    std::exchange(present, &scene)->Destroy();
    DestroyDoomed();
    // The new layer was added last, above the system layer, which must be drawn over it.
    system->SetAsLastSibling();
    scene.SetHeld(false);
    activeSceneChanged.Raise();
}

void Scene::AdvanceLoad() {
    if (!load) return;
    if (!next) {
        next = &BuildAsleep(buildNext);
        load->progress = SceneLoad::loaded;
    } else if (load->allowSceneActivation) {
        *std::exchange(load, nullptr) = {.progress = 1, .isDone = true};
        // `load` and `next` are both cleared before anything wakes, so an Awake may ask for
        // another load.
        Activate(*std::exchange(next, nullptr));
    }
}

void Scene::StartComponents() {
    // A start may wake more components, which then start in this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].get();
        // One that is not live stays in `unstarted` and is tried again on the next pass.
        if (!component || !component->live) continue;
        component->started = true;
        stepping.push_back(component);
        component->Start();
    }
    std::erase_if(unstarted, [](const Ref<Component>& component) { return !component || component->started; });
}

void Scene::StepComponents() {
    for (const auto& entry : stepping) {
        if (Component* component = entry.get(); component && component->live) component->Update();
    }
    // The default Update clears `hasStep`, so a component without a step leaves after its first
    // one.
    std::erase_if(stepping, [](const Ref<Component>& component) { return !component || !component->hasStep; });
}

void Scene::DestroyDoomed() {
    // OnDisable and OnDestroy may doom more, which land in the emptied lists and are handled by
    // another round.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto components = std::exchange(doomedComponents, {});

        // All are told before any is freed, so that they may still call one another.
        for (const auto& component : components) {
            if (component) component->Retire();
        }
        for (const auto& node : nodes) {
            if (!node) continue;
            for (Component* component : node->ComponentsBelow()) component->Retire();
        }

        for (const auto& component : components) {
            // Single components go before nodes, while the node that holds them still exists.
            if (component) component->node().Detach(*component);
        }
        for (const auto& node : nodes) {
            // Dropping the returned pointer frees the subtree. If a doomed node lay inside one
            // freed earlier, its reference is empty by now.
            if (node) node->LeaveParent();
        }
    }
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : top.ComponentsBelow()) {
        if (component->node().IsActiveInHierarchy()) component->OnApplicationPause(paused);
    }
}

void Scene::NotifyQuit() {
    for (Component* component : top.ComponentsBelow()) {
        if (component->node().IsActiveInHierarchy()) component->OnApplicationQuit();
    }
}

void Scene::Clear() {
    for (const Node* layer : top.Children()) {
        // Only queues, so the children can be walked safely. The layers themselves stay.
        for (Node* child : layer->Children()) child->Destroy();
    }
    DestroyDoomed();
}

}  // namespace Quillmoor
