#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

/// Pictures from a server, which may be anything at all.
namespace Quillmoor::DownloadedPicture {

inline constexpr std::size_t maxBytes = 1 << 20;
inline constexpr int maxSide = 1024;

/// Empty unless the bytes are one whole PNG or WebP picture within both limits.
SpritePtr Decode(std::string name, std::string_view bytes);

}  // namespace Quillmoor::DownloadedPicture
