#pragma once

#include <optional>

#include "config/GameConfig.h"
#include "packer/Package.h"

/// Each step reads one part of the assets, and adds resources or faults to the package.
namespace Quillmoor::Packer {

/// Nothing when the configuration is faulty. Its ranges are the business of tools/check-config.
std::optional<GameConfig> PackConfig(const Path& file, Package& package);

/// Everything under its own path, drawings as PNG.
void PackResources(const Path& folder, Package& package);

/// The level editor's folder: level lists, pictures, word positions and presets.
void PackLevels(const Path& folder, const GameConfig& config, Package& package);

/// Every language must have every text key that the code, the configuration or another language names.
void CheckTexts(const Path& folder, const GameConfig& config, Package& package);

/// All of the steps, and then the writing unless they found a fault. Answers the faults.
std::vector<std::string> Pack(const Path& assets, const Path& output);

}  // namespace Quillmoor::Packer
