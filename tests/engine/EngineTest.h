#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {

/// An engine with an empty scene, stepped by hand at 60 frames a second.
class EngineTest : public testing::Test {
protected:
    Engine engine;

    static Node& Add(std::string_view name, Node& parent = Scene::Root()) { return parent.AddChild(name); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Jobs::Current().Drain();
            engine.Step(1.0 / 60);
        }
    }

    /// In the world. A drag of no length is a tap.
    void Drag(Vec2 from, Vec2 to, int moves = 8) {
        const Camera& camera = Camera::Current();
        Input::Current().PressAt(camera.WorldToScreen(from));
        Frames(1);
        for (int move = 1; move <= moves; ++move) {
            Input::Current().MoveTo(camera.WorldToScreen(Lerp(from, to, static_cast<float>(move) / moves)));
            Frames(1);
        }
        Input::Current().ReleaseAt(camera.WorldToScreen(to));
        Frames(1);
    }

    void Tap(Vec2 point) { Drag(point, point, 0); }
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return Distance(arg, expected) < 0.6f;
}

}  // namespace Quillmoor
