#pragma once

#include <cassert>
#include <string_view>

#include "engine/scene/Node.h"

namespace Quillmoor {

/// A template: a function that dresses an empty node, and the name that the node gets. Cheap to copy.
class Prefab {
public:
    using Builder = void (*)(Node& root);

    Prefab() = default;
    /// The name must be a literal.
    constexpr Prefab(std::string_view name, Builder build) : name(name), build(build) {}

    /// Makes a template known under its resource path. Call it from a constant in the template's own file:
    ///     const auto savedTick = Prefab::Register("Prefabs/Common/Pre_SavedTick", BuildSavedTick);
    static Prefab Register(std::string_view path, Builder build);
    /// Empty, with one log line, when nothing is registered there.
    static Prefab Load(std::string_view path);

    explicit operator bool() const { return build != nullptr; }

    /// Builds a new last child of `parent`. Its components wake once the whole template is built.
    Node& Instantiate(Node& parent) const;

    /// The same, answering the component that the template puts on its root.
    template <class T>
    T& Instantiate(Node& parent) const {
        T* component = Instantiate(parent).Get<T>();
        assert(component && "the template's root lacks the component");
        return *component;
    }

private:
    std::string_view name;
    Builder build = nullptr;
};

}  // namespace Quillmoor
