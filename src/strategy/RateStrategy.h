#pragma once

#include <functional>

#include "config/GameMode.h"

namespace Quillmoor::inline Strategy::RateStrategy {

/// Runs the action when this is the moment to ask for a rating: once in each mode on each of three levels,
/// and never in a daily challenge.
void CheckRate(GameMode mode, int level, const std::function<void()>& action);

}  // namespace Quillmoor::inline Strategy::RateStrategy
