#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Quillmoor::LevelEditor {

/// What the editor is laid out for, in world units.
constexpr Vec2 canvasSize{1920, 1080};

/// `arguments` is the program's command line.
void BuildEditorScene(Node& root, const std::vector<std::string>& arguments);

void BuildWordEditor(Node& page);
void BuildPictureEditor(Node& page);

}  // namespace Quillmoor::LevelEditor
