#pragma once

#include <array>

#include "base/Cancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/levels/ChapterCell.h"

namespace Quillmoor {

/// A chapter that opens into a scrolling strip of its levels, each with its picture.
class PicLevelItem : public ChapterCell {
public:
    Prefab preLevelButton;
    /// The strip, which is the content of a scroll view of its own.
    Ref<Node> levelButtonsTransform;
    Ref<Text> textChapter;
    Ref<Text> textChapterLevel;
    /// The frame of an unlocked and of a locked level.
    std::array<SpritePtr, 2> pictureUnlockSprites;
    /// The mark of a passed and of a locked level.
    std::array<SpritePtr, 2> unlockSprites;

    void ScrollCellIndex(int index) override;
    void ScrollCellReturn() override;

private:
    /// The parts of one row.
    struct LevelButton {
        explicit LevelButton(Node& row);

        Ref<Button> buttonLevel;
        Ref<Text> textLevel;
        Ref<Image> imagePictureBoard;
        Ref<Image> imagePicture;
        Ref<Image> imageUnlock;
        Ref<Node> line;
        Ref<LinearLayout> layoutGroup;
    };

    void ShowTitlesAndRows() override;
    void OnToElementHeightBegin() override;
    void OnToElementHeightComplete() override;
    Node& LightTarget(int row) override { return levelButtons.at(row).buttonLevel->targetImage->node(); }

    void GenerateLevelButtons();
    void EnableAllLevelButton(bool enable);
    /// The row of the current level, or 0.
    int GetLocateIndex() const;
    /// Scrolls the strip to that row.
    void AutoLocate(int index);
    void LoadPictures();
    void UnloadPictures();

    std::vector<LevelButton> levelButtons;
    /// Keeps a picture that comes late out of the rows of another chapter.
    CancellationToken picturesToken;
};

}  // namespace Quillmoor
