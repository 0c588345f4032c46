/*
 * Keeps templates by path and builds nodes from them, holding each new root inactive until its
 * builder returns, so that components wake with their fields set.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "base/Disk.h"
#include "base/Log.h"

namespace Quillmoor {
namespace {

std::map<std::string_view, Prefab>& Registry() {
    // Made on first use, so constants in other files can register during start-up in any order.
    static std::map<std::string_view, Prefab> registry;
    return registry;
}

}  // namespace

Prefab Prefab::Register(std::string_view path, Builder build) {
    // The name is what follows the last slash; without one, `npos + 1` is 0 and the whole path is
    // kept. Registering a path again replaces its template.
    return Registry()[path] = Prefab(path.substr(path.rfind('/') + 1), build);
}

Prefab Prefab::Load(std::string_view path) {
    const auto found = Registry().find(Disk::NormalPath(path));
    if (found != Registry().end()) return found->second;
    Log::Warning("No template at {}", path);
    return {};
}

Node& Prefab::Instantiate(Node& parent) const {
    assert(build && "the template is empty");
    Node& root = parent.AddChild(name);
    root.SetHeld(true);
    build(root);
    root.SetHeld(false);
    return root;
}

}  // namespace Quillmoor
