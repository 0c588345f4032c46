#pragma once

#include "config/ThemeInfo.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "ui/chrome/ContentBannerMask.h"

namespace Quillmoor {

class ThemeItem;

/// The grid of themes.
class CanvasThemeContent : public Component {
public:
    static constexpr float fadeTime = 0.25f;

    Prefab preThemeItem;
    Ref<CanvasGroup> group;
    Ref<ScrollView> scrollRect;
    Ref<GridLayout> layoutGroup;
    /// Keeps the grid's full size while the rows unfold.
    Ref<Node> rectScrollPlane;
    /// Holds the cells, and has a canvas group.
    Ref<Node> rectScrollPlaneContent;
    Ref<ContentBannerMask> contentBannerMask;
    /// By background index.
    std::vector<SpritePtr> backgroundSprites;

    void Init(const std::vector<ThemeInfo>& themeInfos, int current, const std::vector<bool>& unlock);
    void Show() { Fade(true); }
    void Hide() { Fade(false); }
    void DestroySelf() { node().Destroy(); }

private:
    ThemeItem& GenerateThemeItem(const ThemeInfo& themeInfo, bool isCurrent, bool isUnlock);
    /// Scrolls that cell's row to the top, as far as the grid allows.
    Routine AutoLocation(Ref<ThemeItem> themeItem);
    void PlayAnimationShowItem();
    void Fade(bool in);

    std::vector<Ref<ThemeItem>> themeItems;
};

}  // namespace Quillmoor
