/*
 * Owns the services and moves them on in a fixed order, one frame per Step. Input and events come
 * first, then loading, components, timers, routines, tweens and layout, and last the removal of
 * doomed nodes. While paused, a step skips the middle part and lays out the system layer only.
 * Paint and Capture turn the scene into a draw list without advancing it.
 */
#include "engine/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/jobs/Jobs.h"
#include "engine/motion/Tween.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Font.h"
#include "engine/ui/Layout.h"

namespace Quillmoor {

// Members are built in this order and destroyed in reverse, so the painter and the scene go before
// the services above them.
struct Engine::Services {
    Services(Vec2 screenSize, std::string folder) : resources(std::move(folder)), camera(screenSize) {}

    std::shared_ptr<Display> display;
    Resources resources;
    Camera camera;
    GameTime time;
    Fonts fonts;
    Audio audio;
    Input input;
    EventSystem events;
    Jobs jobs;
    Scheduler scheduler;
    Tweens tweens;
    Scene scene;
    Painter painter;

    void FitSceneToView() const { Scene::Top().sizeDelta = camera.View().Size(); }
};

Engine::Engine(Vec2 screenSize, const std::string& resourceFolder)
    : services(std::make_unique<Services>(screenSize,
                                          resourceFolder.empty() ? Resources::DefaultFolder() : resourceFolder)) {
    services->FitSceneToView();
}

Engine::~Engine() {
    // The order matters: no job should outlive the components it works for, and these are cleared
    // while every service still exists.
    services->jobs.CancelAll();
    services->scene.NotifyQuit();
    services->scene.Clear();
}

void Engine::Step(double seconds) {
    Services& s = *services;
    s.FitSceneToView();
    if (!IsPaused()) s.time.Advance(seconds);
    s.input.BeginFrame();
    s.events.Step(IsPaused());

    if (IsPaused()) {
        RebuildLayout(Scene::SystemLayer());
    } else {
        s.scene.AdvanceLoad();
        s.scene.StartComponents();
        s.jobs.LandFinished();
        s.scene.StepComponents();
        s.scheduler.FireCalls();
        s.scheduler.ResumeRoutines(Wait::Phase::Step);
        s.tweens.Step();
        // What woke during this frame starts before it is first seen.
        s.scene.StartComponents();
        // Fitted again because a component may have changed the camera during this frame, and the
        // layout needs the new size.
        s.FitSceneToView();
        RebuildLayout(Scene::Top());
        s.scheduler.ResumeRoutines(Wait::Phase::EndOfFrame);
    }
    // Outside the branch, so that nodes doomed during a pause go too.
    s.scene.DestroyDoomed();
}

const DrawList& Engine::Paint(float height) {
    const Camera& camera = services->camera;
    // Pixels per unit of the world: 1920 pixels for a view 960 high give 2.
    return services->painter.Paint(Scene::Top(), camera.View(), height / camera.View().Height(), camera.background);
}

std::optional<Bitmap> Engine::Capture(const Rect& area, int width, int height, Node* only) {
    if (!services->display) services->display = Display::OpenHidden();
    // Nothing is remembered about a failure, so the next capture tries to open a display again.
    if (!services->display) return {};
    // The scale follows from the height alone, so the width should match the area's proportions.
    const DrawList& list =
        services->painter.Paint(only ? *only : Scene::Top(), area, height / area.Height(), services->camera.background);
    return services->display->Capture(list, width, height);
}

void Engine::SetDisplay(std::shared_ptr<Display> display) {
    services->display = std::move(display);
}

void Engine::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    (reason == PauseReason::InBackground ? inBackground : covered) = paused;
    // If one reason ends while the other still holds, nothing is passed on.
    if (IsPaused() == wasPaused) return;
    services->input.CancelTouch();
    services->audio.SetPaused(IsPaused());
    services->scene.NotifyPause(IsPaused());
}

}  // namespace Quillmoor
