/*
 * Puts a level's picture and word positions on the page and writes them back under the level's
 * clue. Loading replaces the current picture and word list, and preview moves the same picture
 * from one mask to the other. Saving has two separate paths: word positions are written at once,
 * while the picture is captured by a routine that waits for the end of the frame. The data map
 * covers every language, and a save replaces the current language's entry only.
 */
#include "editor/picture/PictureEditorController.h"

#include "base/LogManager.h"
#include "editor/LevelEditorController.h"

namespace Quillmoor::LevelEditor {

void PictureEditorController::Awake() {
    imageMask = pictureArea->Find("ImageMask");
    pictureMask = pictureArea->Find("PictureMask");
}

void PictureEditorController::Init(LevelEditorController& controller) {
    // This event saves the word positions, not the picture.
    controller.SavePictureData.Subscribe(*this, [this] { OnClickButtonSaveWord(); });
    inputFieldWidth->onEndEdit.Subscribe(*this, [this](const std::string& value) { OnWidthChanged(value); });
    inputFieldHeight->onEndEdit.Subscribe(*this, [this](const std::string& value) { OnHeightChanged(value); });
    sliderAcpectRatio->onValueChanged.Subscribe(*this, [this](float value) { OnAcpectRatioChanged(value); });
    toggleLockPic->onValueChanged.Subscribe(*this, [this](bool isOn) { OnLockChanged(isOn); });
    buttonPreviewPic->onClick.Subscribe(*this, [this] { OnClickButtonPreviewPic(); });
    buttonLoadPic->onClick.Subscribe(*this, [this] { OnClickButtonLoadPic(); });
    buttonSavePic->onClick.Subscribe(*this, [this] { OnClickButtonSavePic(); });
    buttonSaveWord->onClick.Subscribe(*this, [this] { OnClickButtonSaveWord(); });
    buttonSaveAll->onClick.Subscribe(*this, [this] { OnClickButtonSaveAll(); });
}

void PictureEditorController::Load(SystemLanguage language, GameMode mode, int level, const std::vector<Word>& words,
                                   const std::string& clue) {
    EditorControllerBase::Load(language, mode, level, words, clue);
    LoadPicture(UtilityTools::LoadPicture(clue));
    LoadWords(words);
}

void PictureEditorController::LoadPicture(std::optional<Bitmap> texture) {
    sliderAcpectRatio->interactable = texture && !isPreview;
    // Notifying would mark the picture as changed and stretch the old one, although this may be no
    // more than a level being opened.
    sliderAcpectRatio->SetValueWithoutNotify(1);
    if (currentPicture) currentPicture->DestroySelf();
    currentPicture = prePicture.Instantiate<Picture>(isPreview ? *imageMask : *pictureMask);
    // Without a texture there is still a picture object, but UpdatePicture returns early and gives
    // it no sprite.
    currentPicture->SetTexture(std::move(texture)).SetSize(pictureMask->Size()).UpdatePicture();
    // For the picture, Preview only switches its raycasts off, which is why the lock can use it
    // too.
    currentPicture->Preview(isPreview || toggleLockPic->IsOn());
}

void PictureEditorController::LoadWords(const std::vector<Word>& words) {
    if (currentWordManager) currentWordManager->DestroySelf();
    currentDataMap = UtilityTools::LoadPictureDataMap(currentClue);
    currentWordManager = prePicWordManager.Instantiate<PicWordManager>(*wordsArea);
    currentWordManager->Init(words, GetPictureData());
    currentWordManager->Preview(isPreview);
}

PictureData PictureEditorController::GetPictureData() const {
    const bool isKnown = currentDataMap && currentDataMap->datas.contains(currentLanguage);
    // With no data map, or none of this language's positions in it, the word list starts from
    // default data.
    return isKnown ? currentDataMap->datas.at(currentLanguage) : PictureData();
}

void PictureEditorController::AddPictureData(PictureData data) {
    if (!currentDataMap) currentDataMap.emplace();
    currentDataMap->datas[currentLanguage] = std::move(data);
}

void PictureEditorController::Preview(bool preview) {
    isPreview = preview;
    if (currentPicture) {
        currentPicture->Preview(preview);
        currentPicture->node().SetParent(preview ? *imageMask : *pictureMask, false);
    }
    if (currentWordManager) currentWordManager->Preview(preview);
    sliderAcpectRatio->interactable = !preview && currentPicture && currentPicture->GetTexture();
    toggleLockPic->interactable = !preview;
    toggleLockPic->SetOn(preview);
}

void PictureEditorController::OnLockChanged(bool isOn) {
    if (currentPicture) currentPicture->Preview(isOn);
}

void PictureEditorController::OnAcpectRatioChanged(float value) {
    LevelEditorController::SetPictureDirty();
    if (currentPicture) currentPicture->ChangeAcpectRatio(value);
}

int PictureEditorController::InProportion(int axis, int other) const {
    const Vec2 frame = pictureMask->Size();
    // In a frame of 200×100, axis 1 with 50 on the other axis gives 100 * 50 / 200 = 25. The cast
    // drops any fraction.
    return static_cast<int>(frame[axis] * static_cast<float>(other) / frame[1 - axis]);
}

void PictureEditorController::OnWidthChanged(const std::string& value) {
    const auto number = ReadNumber(value);
    // Rejected input gives way to the last width, which is 0 until one has been entered or derived
    // from a height.
    if (!number) return inputFieldWidth->SetText(std::to_string(inputWidth));
    // At least 1, so that the height derived from it cannot be negative.
    inputWidth = std::max(*number, 1);
    inputHeight = InProportion(1, inputWidth);
    inputFieldHeight->SetText(std::to_string(inputHeight));
}

void PictureEditorController::OnHeightChanged(const std::string& value) {
    const auto number = ReadNumber(value);
    if (!number) return inputFieldHeight->SetText(std::to_string(inputHeight));
    inputHeight = std::max(*number, 1);
    inputWidth = InProportion(0, inputHeight);
    inputFieldWidth->SetText(std::to_string(inputWidth));
}

void PictureEditorController::OnClickButtonPreviewPic() {
    // The same button shows and hides. The reference is cleared before the fade ends, so a click
    // during the fade opens a new preview instead of hiding the old one twice.
    if (currentPreview) return std::exchange(currentPreview, nullptr)->Hide();
    if (!currentPicture) return;
    currentPreview = prePreviewPicture.Instantiate<PreviewPicture>(SceneNode("Background"));
    currentPreview->Show(currentPicture->GetTexture());
}

void PictureEditorController::OnClickButtonLoadPic() {
    const std::string path = UtilityTools::SelectFile();
    // Without a path the current picture stays and nothing is marked as changed.
    if (path.empty()) return;
    LoadPicture(UtilityTools::LoadPictureFromFile(path));
    // Marked here and not in LoadPicture, which also runs when a level is opened.
    LevelEditorController::SetPictureDirty();
}

void PictureEditorController::OnClickButtonSaveWord() {
    if (!currentWordManager) return;
    // The file may have been mended since the level was loaded, and its other languages must stay.
    if (auto onDisk = UtilityTools::LoadPictureDataMap(currentClue)) currentDataMap = std::move(onDisk);
    // Must follow the reading above, or the file's positions would replace those on the page.
    AddPictureData(currentWordManager->GetPictureData());
    // After a failed write the words keep counting as unsaved.
    if (!UtilityTools::SavePictureDataMap(currentClue, *currentDataMap)) return;
    LevelEditorController::ClearPictureWordDirty();
    LogForLevel("word saved.");
}

void PictureEditorController::OnClickButtonSaveAll() {
    // The capture has to wait for the end of the frame, so with a picture present the words are
    // written first.
    Run(SavePic());
    OnClickButtonSaveWord();
}

Routine PictureEditorController::SavePic() {
    if (currentPicture) co_await Capture();
}

Routine PictureEditorController::Capture() {
    const bool wasPreview = isPreview;
    // The preview's mask would cut round corners into the saved picture.
    Preview(false);
    if (currentWordManager) currentWordManager->Enable(false);
    // The engine resumes such routines after tweens and layout, so the changes above are in place
    // when the area is measured and drawn.
    co_await EndOfFrame();

    const int width = PictureData::imageWidth;
    // Taken from the frame, so that the captured area is not distorted.
    const int height = InProportion(1, width);
    const auto texture = UtilityTools::Capture(*captureCamera, pictureMask->WorldBounds().Size(), width, height);
    // Neither a failed capture nor a failed write clears the mark for unsaved changes, and both
    // still reach the lines below that restore the view.
    if (!texture) {
        LogManager::Log(fmt::format("Picture '{}' could not be captured.", currentClue));
    } else if (UtilityTools::SavePicture(*texture, currentClue)) {
        LevelEditorController::ClearPictreDirty();
        LogManager::Log(fmt::format("Picture '{}' size {}×{} saved.", currentClue, width, height));
    }

    if (currentWordManager) currentWordManager->Enable(true);
    Preview(wasPreview);
}

}  // namespace Quillmoor::LevelEditor
