#pragma once

#include "apps/GameOptions.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// The first scene. It loads the main scene behind its spinner.
void BuildLoadingScene(Node& scene, const GameOptions& options);

}  // namespace Quillmoor
