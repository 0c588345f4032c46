#pragma once

#include <array>

#include "content/PictureData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "play/panel/HintLetter.h"

namespace Quillmoor {

class PictureTextLetter;

/// One word on the picture. It is invisible until a hint shows its label, or until its tiles land: then it sparkles,
/// stamps the thing that it names, and spells itself.
class PictureWordButton : public Component {
public:
    Prefab prePictureTextLetter;
    /// By word type.
    std::array<SpritePtr, 2> buttonSprites;
    Ref<CanvasGroup> canvasGroup;
    /// The stamp, and the image that wipes it in.
    Ref<CanvasGroup> bodyGroup;
    Ref<Image> imageMask;
    /// The label, whose width in the template is its margin, and the row of letters on it.
    Ref<Node> rectWord;
    Ref<CanvasGroup> wordGroup;
    Ref<Button> buttonWord;
    Ref<Node> words;

    /// Only after a reveal that was animated.
    Event<const PictureWordButton&> OnShowComplete;
    /// The label of a found word is being shown.
    Event<const PictureWordButton&> OnComplete;
    Event<const std::string&> OnClick;

    std::string Word;
    PictureData::WordType WordType = PictureData::WordType::Normal;
    /// The word has been found.
    bool IsComplete = false;

    /// Its parent is the picture. `scale` is the panel's.
    void Init(const std::string& word, bool buttonEnable, const PictureData::WordData& wordData, float scale);
    void ShowWord(bool playAnim);
    HintLetter ShowHintLetter(bool playAnim);
    void ShowButton(bool playAnim);
    void HideButton();
    /// Centres the letters' ink on the label.
    void AlignText();
    void OnButtonClick();
    void DestroySelf() { node().Destroy(); }

    /// The label's height.
    float GetSize() const { return GetShowButtonRectTransform().Size().y; }
    Node& GetShowButtonRectTransform() const { return *rectWord; }
    Vec2 GetShowWordButtonPosition(Vec2 offset) const;

private:
    void GenerateLetters(const std::string& word);
    void SetButtonWordPreferredSize();
    void KeepLabelOnPicture();
    void FadeLabel(bool in);
    void PlayLetterParticles(int count);
    void PlayLetterParticle();
    void ShowImageComplete() { Run(PlayAnimImageComplete()); }
    Routine PlayAnimImageComplete();
    Routine PlayShowButtonAnim();

    std::vector<Ref<PictureTextLetter>> pictureTextLetters;
    int letterShowCount = 0;
    float areaScale = 1;
};

}  // namespace Quillmoor
