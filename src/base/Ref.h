#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Quillmoor {

/// Base of everything that can be pointed at by a `Ref`, and that can own subscriptions, tweens and jobs.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { Expire(); }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyRef();

/// A pointer that owns nothing and reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
        if (object) alive = static_cast<const Tracked*>(object)->alive;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.get()), alive(other.alive) {}

    T* get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) FailOnEmptyRef();
        return *object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Quillmoor
