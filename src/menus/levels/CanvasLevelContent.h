#pragma once

#include "engine/ui/RecyclingList.h"
#include "ui/chrome/ContentBannerMask.h"

namespace Quillmoor {

class PicLevelItem;

/// The list of chapters: its entrance, keeping a chapter in view while it opens or closes, and the one glow that marks
/// the current level in whichever cell shows it.
class CanvasLevelContent : public Component {
public:
    static constexpr float ExpandHeight = 1280;
    static constexpr float CollapseHeight = 210;
    static constexpr float levelItemAnimationDuration = 0.5f;
    /// Half a period of the glow.
    static constexpr float levelLightLoopDuration = 2;

    Ref<ContentBannerMask> contentBannerMask;
    /// Its viewport has a canvas group.
    Ref<RecyclingList> scrollRect;
    Ref<Image> imageLight;

    /// Starts with that chapter at the top.
    void Init(int chapterCount, int initIndex);
    void DestroySelf();

    void AddLevelItem(int index, PicLevelItem& cell);
    void RemoveLevelItem(int index);
    /// Expands that chapter's cell and collapses the others.
    void ExpandIndex(int index);
    /// Scrolls beside a cell's change of height.
    void StartLevelAnimationHandle(int index);

    /// Lets the last chapter be scrolled above the banner.
    void SetBannerPaddingEnable(bool enable);
    void EnableScrollArea(bool enable);
    void StopMovement() { scrollRect->StopMovement(); }
    void RefreshScrollRect() { scrollRect->Refresh(); }

    /// Lays the glow over `parent`.
    void GetImageLight(Node& parent);
    /// Hides the glow, so that it does not leave with a recycled cell.
    void ReturnImageLight();
    void PlayLightAnimation();

protected:
    void Awake() override;

private:
    struct LiveCell {
        int index;
        Ref<PicLevelItem> cell;
    };

    PicLevelItem* FindLevelItem(int index) const;
    Routine InitCheck();
    Routine ShowAnimation();
    Routine LevelAnimationHandle(int index);
    void CloseGapAtBottom();
    void ResetImageLightParent() { SetImageLightParent(*imageLightParent); }
    void SetImageLightParent(Node& parent);

    Ref<LinearLayout> scrollPlaneLayout;
    /// The template's.
    Insets scrollPlanePadding;
    Ref<CanvasGroup> groupScrollArea;
    float bannerHeight = 0;
    Ref<Node> imageLightParent;
    /// In the order in which they were bound.
    std::vector<LiveCell> levelItems;
};

}  // namespace Quillmoor
