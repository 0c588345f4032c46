/*
 * Lays a level's words over its picture as buttons, keyed by word number, and keeps the count and
 * the bar of found words. `Init` comes first, since the other methods look buttons up with `at`,
 * which throws for an unknown number. `ShowWord` counts a word and starts its reveal. The word
 * that fills the count is remembered, and the panel is complete once that button reports its end.
 */
#include "play/panel/PictureArea.h"

#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "content/ControlPicture.h"
#include "engine/motion/Tween.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/CanvasPicturePreview.h"
#include "play/panel/ImageSelect.h"
#include "play/panel/PictureWordButton.h"

namespace Quillmoor {
namespace {

constexpr float scaleWithBanner = 0.9f;
constexpr float progressTime = 0.25f;

/// Words that the picture has no place for fill a grid, from its lower left corner.
PictureData::WordData DefaultPlace(int index) {
    constexpr int columns = 3;
    constexpr int rows = 7;
    // Index 4 gives column 1 and row 1, so {0, -100}. Index 21 starts again at the first place.
    return {.body = {(index % columns - 1) * 205, index / columns % rows * 45 - 145}};
}

}  // namespace

void PictureArea::Init(const std::string& picName, const PictureData& pictureData, const std::vector<Word>& list,
                       bool buttonEnable) {
    // Has to precede the buttons, which are given this scale.
    if (ControlAds::Instance->IsBannerVisibility()) node().SetScale(scaleWithBanner);
    words = list;
    imagePicture->sprite = ControlPicture::Instance->GetSprite(picName);

    int unplaced = 0;
    for (const Word& word : words) {
        const std::string text = ToUtf8(word.word);
        const auto place = pictureData.wordDatas.find(text);
        auto& button = prePictureWordButton.Instantiate<PictureWordButton>(imagePicture->node());
        // Only words without a place advance `unplaced`, so the grid fills without gaps.
        button.Init(text, buttonEnable, place != pictureData.wordDatas.end() ? place->second : DefaultPlace(unplaced++),
                    node().scale.x);
        button.OnShowComplete.Subscribe(*this, [this](const auto& shown) { OnButtonShowComplete(shown); });
        pictureWordButtons[word.no] = button;
    }
    // Read before the update below, which shortens the bar.
    progressTotalLength = imageProgress->node().Size().x;
    UpdateCompleteProgress(false);
}

Vec2 PictureArea::CalculateImagesPosition(ImageSelect& select, float scale) const {
    return select.PlaceUnder(node().anchoredPosition.y - node().Size().y * node().scale.y, scale);
}

float PictureArea::GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const {
    const PictureWordButton& button = *pictureWordButtons.at(no);
    // Every letter of the word gets the same target, the button's own position.
    positions.assign(LetterCount(button.Word), GetButtonTargetPosition(no));
    return button.GetSize() * node().scale.x;
}

HintLetter PictureArea::ShowHintLetter(int no, bool playAnim) {
    HintLetter letter = pictureWordButtons.at(no)->ShowHintLetter(playAnim);
    letter.size *= node().scale.x;
    return letter;
}

void PictureArea::ShowWord(int no, bool playAnim) {
    PictureWordButton& button = *pictureWordButtons.at(no);
    if (button.IsComplete) return;
    // Set before the reveal starts, because `OnButtonShowComplete` compares against it. With eight
    // words, the eighth new one is kept.
    if (++completeCount == std::ssize(words)) lastShowButton = button;
    button.ShowWord(playAnim);
    UpdateCompleteProgress(playAnim);
    // No animation will report its end, and the win must not wait for one.
    if (!playAnim) OnButtonShowComplete(button);
}

void PictureArea::OnButtonShowComplete(const PictureWordButton& button) {
    if (lastShowButton == &button) isAllComplete = true;
}

void PictureArea::UpdateCompleteProgress(bool playAnim) {
    textComplete->text = fmt::format("{}/{}", completeCount, words.size());
    // For a full bar of 632, two words of eight give 158. The lower limit of 1 keeps an empty list
    // from dividing by zero.
    const float width = progressTotalLength * completeCount / std::max<float>(words.size(), 1);
    Node& bar = imageProgress->node();
    // A tween left from the word before would go on changing the width.
    KillTweens(bar);
    if (playAnim) {
        ValueTo(bar, bar.sizeDelta.x, width, progressTime);
    } else {
        bar.sizeDelta.x = width;
    }
}

void PictureArea::SetFirstShowButton(int no) {
    // Also keeps the click from being subscribed twice.
    if (firstShowButton) return;
    firstShowButton = pictureWordButtons.at(no);
    firstShowButton->OnClick.Subscribe(*this,
                                       [](const auto& word) { CanvasGameText::Instance->WordButtonClick(word); });
}

Vec2 PictureArea::GetShowWordButtonPosition(Vec2 offset) const {
    // Needs an earlier `SetFirstShowButton`.
    return firstShowButton->GetShowWordButtonPosition(offset);
}

Node* PictureArea::GetShowButtonRectTransform() const {
    return firstShowButton ? &firstShowButton->GetShowButtonRectTransform() : nullptr;
}

Vec2 PictureArea::GetButtonTargetPosition(int no) const {
    return pictureWordButtons.at(no)->node().WorldPosition();
}

void PictureArea::OnImagePictureClick() {
    if (!ControlGame::Instance->isStart) return;
    // The preview starts from the picture's place and scale, and later returns there.
    CanvasPicturePreview::Instance->ShowPreview(imagePicture->sprite, imagePicture->node().WorldPosition(),
                                                node().scale.x);
}

}  // namespace Quillmoor
