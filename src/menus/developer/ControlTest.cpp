/*
 * Holds the developer overlay back until ControlMain exists as well as the template, because the
 * overlay's cheats call ControlMain.
 */
#include "menus/developer/ControlTest.h"

#include "engine/scene/Scene.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

Routine ControlTest::WaitCanvasTestLoad(FileManager::ResourceRequest<Prefab> request) {
    co_await Until([&] { return request.isDone && ControlMain::Instance; });
    request.asset.Instantiate(Scene::Root());
}

}  // namespace Quillmoor
