#pragma once

#include "device/desktop/adverts/AdvertScreen.h"

/// The look of the demo adverts: slate grey and plainly labelled, so that nobody takes them for the game's own.
/// Each function adds a child to `layer`, which must fill the screen.
namespace Quillmoor::AdvertTemplates {

inline constexpr float bannerHeight = 168;

Node& Banner(Node& layer);
/// Its one button closes it.
Node& FullScreen(Node& layer, AdvertKind kind);
void ShowProgress(Node& fullScreen, double played, double duration);
/// The areas are in world units.
Node& Native(Node& layer, const Rect& media, const Rect& icon);

}  // namespace Quillmoor::AdvertTemplates
