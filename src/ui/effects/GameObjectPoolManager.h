#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

/// Base of an effect that is reused instead of destroyed. A derived class also has a `static constexpr recycleName`.
class RecycleableBase : public Component {
public:
    /// Where a waiting effect that stays active is kept, far outside the screen.
    static constexpr Vec2 parkingPlace{100000, 100000};

    virtual std::string_view RecycleName() const = 0;
    /// How many of its kind may wait.
    virtual int LimitCount() const = 0;
    /// Makes it ready for use.
    virtual void InitGameObject() { node().SetActive(true); }
    /// Parks it.
    virtual void RecycleGameObject() { node().SetActive(false); }
    virtual void DestroyGameObject() { node().Destroy(); }

    /// A new one, under the upper effect layer.
    static RecycleableBase& InstantiateGameObject(const Prefab& origin);
};

/// Keeps the effects that have ended, by kind, so that playing a level creates none.
class GameObjectPoolManager {
public:
    static GameObjectPoolManager& Instance();

    /// The one that has waited longest, or else a new one; nothing without a template.
    template <class T>
    T* GetRecycleableObject(const Prefab& origin) {
        return static_cast<T*>(Take(T::recycleName, origin));
    }

    template <class T>
    void RecycleObject(T* object) {
        GiveBack(T::recycleName, object);
    }

    /// Fills the pool ahead of need, one object a frame.
    template <class T>
    Routine IncrementObject(const Prefab& origin, int count) {
        return Prefill(T::recycleName, origin, count);
    }

private:
    using Queue = std::deque<Ref<RecycleableBase>>;

    RecycleableBase* Take(std::string_view kind, const Prefab& origin);
    void GiveBack(std::string_view kind, RecycleableBase* object);
    Routine Prefill(std::string_view kind, Prefab origin, int count);
    /// Without those that were destroyed while they waited.
    Queue& Waiting(std::string_view kind);

    std::map<std::string_view, Queue> gameObjectPools;
};

}  // namespace Quillmoor
