#include "apps/GameApp.h"

#include "apps/GameScenes.h"
#include "apps/Toast.h"
#include "base/PerLaunch.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {
namespace {

DesktopOptions WithToasts(DesktopOptions options) {
    options.showToast = &Toast::Show;
    return options;
}

}  // namespace

GameApp::GameApp(const GameOptions& options, const std::function<void(DesktopDevice&)>& prepareDevice)
    : desktop(WithToasts(options.device)), engine(std::in_place, options.screenSize, options.resourceFolder) {
    if (prepareDevice) prepareDevice(desktop);
    Scene::Current().Load([&](Node& scene) { BuildLoadingScene(scene, options); });
}

GameApp::~GameApp() {
    engine.reset();
    ResetLaunchState();
}

void GameApp::Step(double seconds) {
    engine->Step(seconds);
    // The poll must see all of this frame's calls, or their answers would come a frame sooner or later by chance.
    desktop.Drain();
    desktop.Poll();
}

void GameApp::Drain() {
    Jobs::Current().Drain();
    desktop.Drain();
}

}  // namespace Quillmoor
