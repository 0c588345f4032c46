#pragma once

#include "content/LevelItemInfo.h"
#include "engine/ui/RecyclingList.h"

namespace Quillmoor {

/// What the two kinds of chapter cell share: being bound to a chapter, opening and closing, and starting a level.
/// The root has a layout element, whose preferred height is the cell's height in the list.
class ChapterCell : public Component, public ListCell {
public:
    /// Slides in when the list opens. It has a canvas group.
    Ref<Node> rectItem;
    /// Of a chapter that is done, and of one that is not yet reached.
    Ref<Node> imageMedal;
    Ref<Node> imageChapterUnlock;

    void ScrollCellIndex(int index) override;
    void ScrollCellReturn() override;

    bool IsExpanded() const { return itemInfo.isExpand; }
    /// The height that it has, or is on its way to.
    float Height() const;
    void Expand(bool isImmediate);
    void Collapse(bool isImmediate);
    void ShowAnimationInit();
    void PlayShowAnimation(float duration);

    void OnClickChapter();
    /// `index` counts within the chapter.
    void OnClickLevel(int index);

protected:
    void Awake() override { elementItem = node().Get<LayoutElement>(); }

    virtual void ShowTitlesAndRows() = 0;
    /// Before and after a change of height; `IsExpanded` tells which way it goes.
    virtual void OnToElementHeightBegin() = 0;
    virtual void OnToElementHeightComplete() = 0;
    /// What the glow covers in that row.
    virtual Node& LightTarget(int row) = 0;

    /// Whether the chapter holds the current level.
    bool IsCurrent() const;

    LevelItemInfo itemInfo;

private:
    void GenerateUI();
    void ToElementHeight(float targetHeight, bool isImmediate);
    void GetImageLight();
    void ReturnImageLight();

    Ref<LayoutElement> elementItem;
};

}  // namespace Quillmoor
