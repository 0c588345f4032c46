/*
 * Reuses effects by keeping the ended ones in a queue for each kind. Take pulls the front of the
 * queue, or builds a new object when it is empty, and readies it. GiveBack parks an object and
 * then queues it, or destroys it when the queue is full. Prefill sends new objects through
 * GiveBack, so they are parked and counted like used ones.
 */
#include "ui/effects/GameObjectPoolManager.h"

#include "base/Log.h"
#include "base/PerLaunch.h"
#include "ui/effects/EffectLayers.h"

namespace Quillmoor {
namespace {

bool CheckOrigin(std::string_view kind, const Prefab& origin) {
    if (!origin) Log::Warning("Quillmoor.{}：对象原型为 null", kind);
    return static_cast<bool>(origin);
}

}  // namespace

RecycleableBase& RecycleableBase::InstantiateGameObject(const Prefab& origin) {
    return origin.Instantiate<RecycleableBase>(*EffectLayers::Instance->upper);
}

GameObjectPoolManager& GameObjectPoolManager::Instance() {
    static PerLaunch<GameObjectPoolManager> instance;
    return *instance;
}

GameObjectPoolManager::Queue& GameObjectPoolManager::Waiting(std::string_view kind) {
    Queue& queue = gameObjectPools[kind];
    // A waiting object can be destroyed along with its parent, which leaves an empty reference
    // here. Dropping these first keeps Take from dereferencing one and keeps them out of the
    // limit.
    std::erase_if(queue, [](const auto& object) { return !object; });
    return queue;
}

RecycleableBase* GameObjectPoolManager::Take(std::string_view kind, const Prefab& origin) {
    if (!CheckOrigin(kind, origin)) return nullptr;
    Queue& queue = Waiting(kind);
    if (queue.empty()) queue.push_back(RecycleableBase::InstantiateGameObject(origin));
    RecycleableBase& object = *queue.front();
    queue.pop_front();
    object.InitGameObject();
    return &object;
}

void GameObjectPoolManager::GiveBack(std::string_view kind, RecycleableBase* object) {
    if (!object) return Log::Warning("Quillmoor.{}：回收对象为 null", kind);
    object->RecycleGameObject();
    Queue& queue = Waiting(object->RecycleName());
    if (std::find(queue.begin(), queue.end(), object) != queue.end()) {
        Log::Warning("Quillmoor.{}：回收对象已存在", kind);
    } else if (std::ssize(queue) < object->LimitCount()) {
        queue.push_back(object);
    } else {
        // GoldCoin allows 5, so a sixth coin finds 5 < 5 false and ends here.
        object->DestroyGameObject();
    }
}

Routine GameObjectPoolManager::Prefill(std::string_view kind, Prefab origin, int count) {
    if (!CheckOrigin(kind, origin)) co_return;
    for (; count > 0; --count) {
        co_await NextFrame();
        GiveBack(kind, &RecycleableBase::InstantiateGameObject(origin));
    }
}

}  // namespace Quillmoor
