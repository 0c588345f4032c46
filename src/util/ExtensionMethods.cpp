/*
 * Provides delayed actions, single-axis edits and pivot moves for nodes. The StartWaitAndDo pair
 * hands the waiting routines to a component to run, and the alignment form of SetPivotSmart only
 * works out a pivot for the vector form.
 */
#include "util/ExtensionMethods.h"

#include "engine/motion/ParticleSystem.h"

namespace Quillmoor::ExtensionMethods {
namespace {

void SetComponent(Vec2& vector, float value, int dimension) {
    // Flat drops z, which is why a change to dimension 2 has no effect.
    SetVector3Value([&](Vec3 changed) { vector = changed.Flat(); }, [&] { return vector; }, value, dimension);
}

}  // namespace

// The action is taken by value so that the coroutine's frame owns it throughout the wait.
Routine WaitAndDo(float time, std::function<void()> action) {
    co_await Seconds(time);
    if (action) action();
}

Routine WaitAndDo(float time, Routine routine) {
    co_await Seconds(time);
    co_await routine;
}

RunningRoutine StartWaitAndDo(Component& mono, float delay, std::function<void()> action) {
    return mono.Run(WaitAndDo(delay, std::move(action)));
}

RunningRoutine StartWaitAndDo(Component& mono, float delay, Routine routine) {
    return mono.Run(WaitAndDo(delay, std::move(routine)));
}

void SetLocalScaleValue(Node& node, float value, int dimension) {
    SetComponent(node.scale, value, dimension);
}

void SetAnchorPosValue(Node& node, float value, int dimension) {
    SetComponent(node.anchoredPosition, value, dimension);
}

void SetPivotSmart(Node& node, Vec2 pivot) {
    // Evaluated before and after the change: on a node 100 wide, moving the pivot from 0.5 to 0
    // shifts this corner by +50, which the last line takes back.
    const auto corner = [&] { return node.LocalRect().min + node.LocalPosition(); };
    const Vec2 before = corner();
    node.pivot = pivot;
    node.anchoredPosition -= corner() - before;
}

void SetPivotSmart(Node& node, Alignment align) {
    const auto half = [&](Alignment side) { return static_cast<int>(align) & static_cast<int>(side) ? 0.5f : 0; };
    // Left with Top gives (0, 1); opposite sides cancel out to 0.5.
    SetPivotSmart(node, Vec2{0.5f + half(Alignment::Right) - half(Alignment::Left),
                             0.5f + half(Alignment::Top) - half(Alignment::Bottom)});
}

void StopAndClear(ParticleSystem& particles) {
    particles.Stop();
    particles.Clear();
}

}  // namespace Quillmoor::ExtensionMethods
