#pragma once

#include <functional>

#include "config/GameMode.h"

namespace Quillmoor {
inline namespace Strategy {
namespace RateStrategy {

/// Runs the action when this is the moment to ask for a rating: once in each mode on each of three levels,
/// and never in a daily challenge.
void CheckRate(GameMode mode, int level, const std::function<void()>& action);

}  // namespace RateStrategy
}  // namespace Strategy
}  // namespace Quillmoor
