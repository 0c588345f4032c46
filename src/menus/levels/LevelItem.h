#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/levels/ChapterCell.h"

namespace Quillmoor {

/// A chapter that opens into plain rows of text. The list uses `PicLevelItem` instead.
class LevelItem : public ChapterCell {
public:
    static const Prefab prefab;

    /// Its first two texts are the title and the range of levels.
    Ref<Node> rectTitle;
    /// One for each level of a chapter. Below each are a plate, a lock and a text.
    std::vector<Ref<Button>> levelButtons;
    std::vector<Ref<Node>> lines;
    /// Needed only while the height changes.
    Ref<Mask> mask;

    void OnClickExpand() { OnClickChapter(); }

protected:
    void Awake() override;

private:
    void ShowTitlesAndRows() override;
    void OnToElementHeightBegin() override;
    void OnToElementHeightComplete() override;
    Node& LightTarget(int row) override { return levelButtons.at(row)->targetImage->node(); }
    void EnableLinesAndButtons(bool enable);

    std::vector<Ref<Text>> tipsTexts;
    std::vector<Ref<Node>> unlockImages;
};

}  // namespace Quillmoor
