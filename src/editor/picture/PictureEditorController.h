#pragma once

#include "editor/EditorControllerBase.h"
#include "editor/files/UtilityTools.h"
#include "editor/picture/PicWordManager.h"
#include "editor/picture/Picture.h"
#include "editor/picture/PreviewPicture.h"
#include "engine/ui/controls/TextField.h"

namespace Quillmoor::LevelEditor {

/// Frames and captures a level's picture, and edits where the level's words lie on it.
class PictureEditorController : public EditorControllerBase {
public:
    Prefab prePicture;
    Prefab prePicWordManager;
    Prefab prePreviewPicture;
    Ref<CaptureCamera> captureCamera;
    /// A ruler for the frame's proportions. The capture does not obey it.
    Ref<TextField> inputFieldWidth;
    Ref<TextField> inputFieldHeight;
    Ref<Slider> sliderAcpectRatio;
    Ref<Button> buttonPreviewPic;
    Ref<Toggle> toggleLockPic;
    Ref<Button> buttonLoadPic;
    Ref<Button> buttonSavePic;
    Ref<Button> buttonSaveWord;
    Ref<Button> buttonSaveAll;
    Ref<Node> pictureArea;
    Ref<Node> wordsArea;

    std::string EditorName() const override { return "Picture"; }
    void Init(LevelEditorController& controller) override;
    void Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
              const std::string& clue) override;
    void Preview(bool preview) override;

    /// Writes what the frame shows as the clue's picture, at the end of this frame.
    Routine SavePic();

private:
    void Awake() override;
    void Update() override { CheckButtonSaveAllEnable(); }

    void LoadPicture(std::optional<Bitmap> texture);
    void LoadWords(const std::vector<Word>& words);
    PictureData GetPictureData() const;
    void AddPictureData(PictureData data);
    Routine Capture();

    void OnLockChanged(bool isOn);
    void OnAcpectRatioChanged(float value);
    void OnWidthChanged(const std::string& value);
    void OnHeightChanged(const std::string& value);
    void OnClickButtonPreviewPic();
    void OnClickButtonLoadPic();
    void OnClickButtonSavePic() { Run(SavePic()); }
    void OnClickButtonSaveWord();
    void OnClickButtonSaveAll();
    void CheckButtonSaveAllEnable() { buttonSaveAll->interactable = !UtilityTools::PictureExists(currentClue); }
    /// The length on one axis that gives the frame's proportions with `other` on the other axis.
    int InProportion(int axis, int other) const;

    int inputWidth = 0;
    int inputHeight = 0;
    /// Holds the picture in preview, with the game's round corners.
    Ref<Node> imageMask;
    /// Holds the picture otherwise. Its size is the frame's.
    Ref<Node> pictureMask;
    Ref<Picture> currentPicture;
    /// Every language's positions.
    std::optional<PictureDataMap> currentDataMap;
    Ref<PicWordManager> currentWordManager;
    Ref<PreviewPicture> currentPreview;
};

}  // namespace Quillmoor::LevelEditor
