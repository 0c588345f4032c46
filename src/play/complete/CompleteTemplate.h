#pragma once

namespace Quillmoor {

class CanvasGameText;

/// Builds the level-complete screen, hidden, under the host's node. For the host's template.
void AddLevelCompleteScreen(CanvasGameText& host);

}  // namespace Quillmoor
