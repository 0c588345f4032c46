#pragma once

#include <functional>
#include <string>

#include "base/Sources.h"
#include "engine/scene/Component.h"
#include "util/GridWalks.h"
#include "util/Vectors.h"
#include "util/WholeWords.h"

namespace Quillmoor {

class ParticleSystem;

/// The sides that a pivot is drawn to. The values are flags.
enum class Alignment { Center = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

constexpr Alignment operator|(Alignment a, Alignment b) {
    return static_cast<Alignment>(static_cast<int>(a) | static_cast<int>(b));
}

/// Small helpers that many screens share. The headers included above add those that need no engine.
namespace ExtensionMethods {

/// Waits, in game time, and then runs the action if there is one.
Routine WaitAndDo(float time, std::function<void()> action);
Routine WaitAndDo(float time, Routine routine);
RunningRoutine StartWaitAndDo(Component& mono, float delay, std::function<void()> action);
RunningRoutine StartWaitAndDo(Component& mono, float delay, Routine routine);

/// Dimension 0 is x and 1 is y. Nodes are flat, so 2 changes nothing; any other throws `std::out_of_range`.
void SetLocalScaleValue(Node& node, float value, int dimension);
void SetAnchorPosValue(Node& node, float value, int dimension);

/// Moves the pivot and leaves the rectangle where it is.
void SetPivotSmart(Node& node, Vec2 pivot);
void SetPivotSmart(Node& node, Alignment align);

inline std::string GetFullPath(const Node& node) {
    return node.Path();
}

void StopAndClear(ParticleSystem& particles);

/// The seed 0 stands for the millisecond of the present time. The list must not be empty.
auto GetRandomItem(const auto& items, int seed = 0) {
    return Random(seed != 0 ? seed : Now().Millisecond()).Pick(items);
}

}  // namespace ExtensionMethods
}  // namespace Quillmoor
