#pragma once

#include <thread>

#include "base/PerLaunch.h"
#include "base/Sources.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {

/// One launch of a device and an engine with an empty scene, on a virtual clock.
class Phone {
public:
    /// Exact in binary, so that tests can count frames.
    static constexpr double frameLength = 1.0 / 64;

    explicit Phone(DesktopOptions options) : device(std::move(options)) { engine.emplace(); }
    ~Phone() {
        engine.reset();
        device.Drain();
        ResetLaunchState();
    }

    void Frame() {
        if (device.HasOpenRequests()) std::this_thread::sleep_for(serverFrame);
        clock.Advance(frameLength);
        if (isDrained) device.Drain();
        device.Poll();
        if (isDrained) device.Drain();
        engine->Step(frameLength);
    }

    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += frameLength) Frame();
    }

    void Tap(const Node& node) {
        const Vec2 pixel = Camera::Current().WorldToScreen(node.WorldBounds().Center());
        Input::Current().PressAt(pixel);
        Input::Current().ReleaseAt(pixel);
        Wait(4 * frameLength);
    }

    Component& NewOwner() { return Scene::Root().AddChild("Owner").Add<Component>(); }

    /// While off, the bridge's threads race the frames as they do in a window.
    bool isDrained = true;
    /// How long a frame really takes while a request is open.
    std::chrono::microseconds serverFrame{16000};

    ManualClock clock;
    Sources sources{clock, 1};
    DesktopDevice device;
    std::optional<Engine> engine;
};

}  // namespace Quillmoor
