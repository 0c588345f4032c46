#pragma once

#include "base/Geometry.h"

namespace Quillmoor {

/// Where the panel's sizes come from: its height alone, the manager's fields, or the configuration.
enum class SizeMode { Auto, Custom, Server };

/// The sizes that the promotion manager publishes for its panels.
struct PanelSettingData {
    /// The size that a cell is made for.
    Vec2 DesignSize;
    Quillmoor::SizeMode SizeMode = SizeMode::Auto;
    Vec2 PanelSize;
    Vec2 CellSize;
    Vec2 CellSpacing;
    float PanelHeight = 0;
};

}  // namespace Quillmoor
