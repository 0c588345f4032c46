#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "ui/chrome/ContentBannerMask.h"

namespace Quillmoor {

/// What the lists of the menu screens do alike.
namespace MenuLists {

/// How long the rows take to unfold.
inline constexpr float unfoldTime = 0.8f;

/// The banner's height while the game leaves room for it, else 0.
float BannerRoom();
/// Lines a new list area up with the landscape.
void InitMask(ContentBannerMask& area);
/// Switches the area's mask, and keeps the area clear of the banner.
void SetMask(ContentBannerMask& area, bool enable);

/// Fades the rows in while they spread from a stack above the top to where their layout has them.
void Unfold(LinearLayout& layout, CanvasGroup& group, float rowHeight);
void Unfold(GridLayout& layout, CanvasGroup& group, float rowHeight);

}  // namespace MenuLists

}  // namespace Quillmoor
