#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Quillmoor {

/// One app that the home screen promotes.
struct AppInfo {
    std::string name;
    std::string packageName;
    SpritePtr icon;
};

}  // namespace Quillmoor
