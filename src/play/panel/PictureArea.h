#pragma once

#include <map>

#include "content/PictureData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/panel/HintLetter.h"
#include "rules/Word.h"

namespace Quillmoor {

class ImageSelect;
class PictureWordButton;

/// The word panel of the normal mode and the daily challenge: the level's picture, on which the words turn up as they
/// are found, and a count of them.
class PictureArea : public Component {
public:
    static const Prefab prefab;

    Prefab prePictureWordButton;
    Ref<Image> imagePicture;
    Ref<Text> textComplete;
    /// As wide in the template as it is when full.
    Ref<Image> imageProgress;

    /// `buttonEnable`: whether a word can be tapped for its meaning.
    void Init(const std::string& picName, const PictureData& pictureData, const std::vector<Word>& list,
              bool buttonEnable);
    int GetLettersCount() const { return CountLetters(words); }
    /// Places the bubble, and answers where praise goes.
    Vec2 CalculateImagesPosition(ImageSelect& select, float scale) const;

    float GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const;
    HintLetter ShowHintLetter(int no, bool playAnim);
    void ShowWord(int no, bool playAnim);
    /// The last word has finished turning up.
    bool IsAllComplete() const { return isAllComplete; }

    // For the tutorial
    /// Only the first call counts.
    void SetFirstShowButton(int no);
    Vec2 GetShowWordButtonPosition(Vec2 offset) const;
    /// Null until a word has been found.
    Node* GetShowButtonRectTransform() const;
    Vec2 GetButtonTargetPosition(int no) const;

    void OnImagePictureClick();
    void DestroySelf() { node().Destroy(); }

private:
    void OnButtonShowComplete(const PictureWordButton& button);
    void UpdateCompleteProgress(bool playAnim);

    std::vector<Word> words;
    std::map<int, Ref<PictureWordButton>> pictureWordButtons;
    Ref<PictureWordButton> firstShowButton;
    Ref<PictureWordButton> lastShowButton;
    int completeCount = 0;
    float progressTotalLength = 0;
    bool isAllComplete = false;
};

}  // namespace Quillmoor
