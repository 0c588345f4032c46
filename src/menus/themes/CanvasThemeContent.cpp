/*
 * Builds the grid of themes, scrolls to the one in use and then unfolds the cells. Init makes the
 * cells at once but leaves the scrolling to a coroutine, which needs positions from the layout.
 */
#include "menus/themes/CanvasThemeContent.h"

#include "engine/motion/Tween.h"
#include "menus/MenuLists.h"
#include "menus/themes/ThemeItem.h"

namespace Quillmoor {

void CanvasThemeContent::Init(const std::vector<ThemeInfo>& themeInfos, int current, const std::vector<bool>& unlock) {
    for (const ThemeInfo& theme : themeInfos) {
        themeItems.push_back(GenerateThemeItem(theme, theme.index == current, unlock.at(theme.index)));
    }
    // Here the index counts as a place in the list, so each theme's index must equal its position
    // in themeInfos.
    Run(AutoLocation(themeItems.at(current)));
}

ThemeItem& CanvasThemeContent::GenerateThemeItem(const ThemeInfo& themeInfo, bool isCurrent, bool isUnlock) {
    auto& item = preThemeItem.Instantiate<ThemeItem>(*rectScrollPlaneContent);
    item.Init(themeInfo, isCurrent, isUnlock, backgroundSprites.at(themeInfo.indexBackground));
    return item;
}

Routine CanvasThemeContent::AutoLocation(Ref<ThemeItem> themeItem) {
    // The new cells have their places only after a layout pass, so the measuring waits a frame.
    co_await NextFrame();
    rectScrollPlane->SetSize({layoutGroup->PreferredSize(0), layoutGroup->PreferredSize(1)});
    const float distance = themeItems.front()->node().anchoredPosition.y - themeItem->node().anchoredPosition.y;
    // A row 600 below the first, in a grid of 1500 behind a viewport of 1000, scrolls by 500 and
    // no further. A grid shorter than the viewport stays at 0.
    const float travel = std::max(rectScrollPlane->Size().y - scrollRect->viewport->Size().y, 0.0f);
    rectScrollPlane->anchoredPosition.y = std::min(distance, travel);
    PlayAnimationShowItem();
}

void CanvasThemeContent::PlayAnimationShowItem() {
    MenuLists::Unfold(*layoutGroup, *rectScrollPlaneContent->Get<CanvasGroup>(), layoutGroup->cellSize.y);
}

void CanvasThemeContent::Fade(bool in) {
    group->interactable = group->blocksRaycasts = in;
    // Stops a fade still under way, which would pull against the new one.
    KillTweens(*group);
    FadeTo(*group, in ? 1 : 0, fadeTime);
}

}  // namespace Quillmoor
