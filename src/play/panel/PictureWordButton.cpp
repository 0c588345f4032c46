/*
 * Places a word on the picture, builds its label from one letter object per UTF-16 unit, and plays
 * its reveal. An animated `ShowWord` waits for the tiles, stamps a normal word, fades the label in
 * and pops the letters in turn, ending with `OnShowComplete`. Without animation the letters are
 * shown at once and that event is not raised. Hints use the same label and uncover letters from
 * the front, counted by `letterShowCount`.
 */
#include "play/panel/PictureWordButton.h"

#include "base/Unicode.h"
#include "engine/motion/Tween.h"
#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/PictureTextLetter.h"
#include "services/look/PictureLabel.h"
#include "shell/ControlMain.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float stampHoldTime = 0.5f;
constexpr float letterInterval = 0.1f;
constexpr float lastPopTime = 0.5f;
constexpr float hintFadeTime = 0.5f;

/// The Thai vowels and tone marks that are drawn on the letter before them.
bool LeansOnPrevious(char16_t letter) {
    // 0x0e32 is left out, as that vowel takes a place of its own. 0x0e01, 0x0e34, 0x0e48 form one
    // cluster of three.
    return letter == 0x0e31 || (letter >= 0x0e33 && letter <= 0x0e3a) || (letter >= 0x0e47 && letter <= 0x0e4e);
}

}  // namespace

void PictureWordButton::Init(const std::string& word, bool buttonEnable, const PictureData::WordData& wordData,
                             float scale) {
    node().name = Word = word;
    WordType = wordData.type;
    areaScale = scale;
    canvasGroup->blocksRaycasts = buttonEnable;
    bodyGroup->alpha = wordGroup->alpha = imageMask->fillAmount = 0;
    // A hidden label must not catch taps. `FadeLabel` turns this on and off.
    wordGroup->blocksRaycasts = false;

    // On a picture half as wide as its data, a place at 200 lands at 100.
    const float unitsPerPixel = node().Parent()->Size().x / PictureData::imageWidth;
    node().anchoredPosition = wordData.body.ToVector2() * unitsPerPixel;
    rectWord->anchoredPosition = wordData.word.ToVector2() * unitsPerPixel;
    rectWord->Get<Image>()->sprite = buttonSprites[WordType == PictureData::WordType::Special];
    // The order counts: the letters give the row its width, the row widens the label, and only the
    // final label can be kept on the picture.
    GenerateLetters(word);
    SetButtonWordPreferredSize();
    KeepLabelOnPicture();
}

/// A letter and its marks share one place in the row.
void PictureWordButton::GenerateLetters(const std::string& word) {
    const std::u16string letters = ToUtf16(word);
    float x = 0;
    for (std::size_t begin = 0, end = 0; begin < letters.size(); begin = end) {
        // The first step is unconditional, so a word that begins with a mark still moves on.
        for (++end; end < letters.size() && LeansOnPrevious(letters[end]);) ++end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            auto& letter = prePictureTextLetter.Instantiate<PictureTextLetter>(*words);
            letter.Init(letters.substr(begin, end - begin), i - begin);
            width = letter.node().Size().x;
            // Clusters 20 and 30 wide get their centres at 10 and 35, in a row of 50.
            letter.node().anchoredPosition.x = x + width / 2;
            pictureTextLetters.push_back(letter);
        }
        x += width;
    }
    words->sizeDelta.x = x;
}

void PictureWordButton::SetButtonWordPreferredSize() {
    // Adds to the margin from the template, so it may run only once per button.
    rectWord->sizeDelta.x += words->Size().x;
}

/// A word can be wider in the game's font than its place on the picture allowed for.
void PictureWordButton::KeepLabelOnPicture() {
    Node& label = *rectWord;
    label.anchoredPosition = PictureLabel::KeepOnPicture(node().anchoredPosition, label.anchoredPosition, label.Size(),
                                                         node().Parent()->Size());
}

void PictureWordButton::ShowWord(bool playAnim) {
    // Set before `ShowButton`, which raises `OnComplete` only for a found word.
    IsComplete = true;
    if (playAnim) {
        const int count = static_cast<int>(pictureTextLetters.size());
        PlayLetterParticles(count);
        // Tiles count from 0, so for four letters the sparkles use 0 to 3 and the stamp follows at
        // 4.
        ExtensionMethods::StartWaitAndDo(*this, ImageQuad::CalculateRemoveTime(count), [this] { ShowImageComplete(); });
    } else {
        for (const auto& letter : pictureTextLetters) letter->ShowLetter();
        ShowButton(false);
    }
}

/// One as each tile lands.
void PictureWordButton::PlayLetterParticles(int count) {
    for (int i = 0; i < count; ++i) {
        ExtensionMethods::StartWaitAndDo(*this, ImageQuad::CalculateRemoveTime(i), [this] { PlayLetterParticle(); });
    }
}

void PictureWordButton::PlayLetterParticle() {
    ControlGame::Instance->PlayLetterParticle(*node().Parent(), node().WorldPosition(), areaScale);
}

Routine PictureWordButton::PlayAnimImageComplete() {
    // A special word gets no stamp and goes straight to its label.
    if (WordType == PictureData::WordType::Normal) {
        // A canvas of its own, one order higher, lifts the stamp above the rest of the panel's
        // canvas.
        bodyGroup->node().GetOrAdd<Canvas>().sortingOrder = node().GetInParents<Canvas>()->sortingOrder + 1;
        FillTo(*imageMask, 1, fadeTime).SetEase(Ease::InSine);
        FadeTo(*bodyGroup, 1, fadeTime);
        // The wait includes the fade in, so the stamp stands in full for 0.25 seconds.
        co_await Seconds(stampHoldTime);
        FadeTo(*bodyGroup, 0, fadeTime);
        co_await Seconds(fadeTime);
    }
    ShowButton(true);
}

void PictureWordButton::ShowButton(bool playAnim) {
    FadeLabel(true);
    if (playAnim) Run(PlayShowButtonAnim());
    if (IsComplete) OnComplete.Raise(*this);
}

void PictureWordButton::HideButton() {
    FadeLabel(false);
}

void PictureWordButton::FadeLabel(bool in) {
    wordGroup->blocksRaycasts = in;
    // Showing and hiding may overlap, and the latest call has to win.
    KillTweens(*wordGroup);
    FadeTo(*wordGroup, in ? 1 : 0, fadeTime);
}

Routine PictureWordButton::PlayShowButtonAnim() {
    for (const auto& letter : pictureTextLetters) {
        letter->Hint(0);
        co_await Seconds(letterInterval);
    }
    // Gives the last letter time to pop. Five letters take 0.5 seconds, so the event comes after 1
    // second.
    co_await Seconds(lastPopTime);
    OnShowComplete.Raise(*this);
}

HintLetter PictureWordButton::ShowHintLetter(bool playAnim) {
    ShowButton(false);
    const int count = static_cast<int>(pictureTextLetters.size());
    // A damaged save may count more hints than the word has letters.
    if (letterShowCount == count) return {rectWord->WorldPosition(), GetSize()};
    PictureTextLetter& letter = *pictureTextLetters[letterShowCount++];
    // The count has already gone up, so the third hint of a three-letter word passes true as the
    // last value.
    return {playAnim ? letter.Hint(hintFadeTime) : letter.ShowLetter(), GetSize(), letterShowCount == count};
}

void PictureWordButton::AlignText() {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& letter : pictureTextLetters) {
        const auto [bottom, top] = letter->GetVertsHeight();
        lowest = std::min(lowest, bottom);
        highest = std::max(highest, top);
    }
    // Ink from -4 to 20 has its middle at 8, so the row moves down by 8. Without letters the two
    // limits cancel out and nothing moves.
    words->anchoredPosition.y -= (lowest + highest) / 2;
}

void PictureWordButton::OnButtonClick() {
    ControlMain::Instance->PlaySoundClick();
    OnClick.Raise(Word);
    CanvasGameText::Instance->ClickWordButton(Word, IsComplete);
}

Vec2 PictureWordButton::GetShowWordButtonPosition(Vec2 offset) const {
    const Node& label = *rectWord;
    // `offset` is a share of the label's size: 0.5 on a label 200 wide at scale 1 moves the point
    // by 100.
    return label.WorldPosition() + offset * label.Size() * label.scale;
}

}  // namespace Quillmoor
