/*
 * Runs the blank over one word, from its placement to the reveal of its letters. Init creates a
 * letter component for each character and fits box and node to the word; after that SetCanRemove
 * lights the blank, ShowHintLetter uncovers letters from the left, and ShowWord completes it.
 * IsComplete marks the final state, which SetCanRemove no longer changes.
 */
#include "play/panel/BibleToolTips.h"

#include "base/Unicode.h"
#include "engine/motion/Tween.h"
#include "play/panel/BibleTextTips.h"
#include "play/panel/CanvasGameText.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;

}  // namespace

void BibleToolTips::Init(std::u16string_view letters, const std::vector<Rect>& infos, float height, bool buttonEnable) {
    word = ToUtf8(letters);
    textLength->text = std::to_string(letters.size());
    group->interactable = buttonEnable;
    button->interactable = false;

    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float letterWidth = infos[i].Width();
        auto& letter = preText.Instantiate<BibleTextTips>(*rectTexts);
        // Letters are placed by their centres along a running width: widths of 30 and 40 give
        // centres at 15 and 50, and a total of 70.
        letter.Init(letters[i], {width + letterWidth / 2, 0}, {letterWidth, height});
        textTips.push_back(letter);
        width += letterWidth;
    }

    // Must be taken before SetSize below, while the node still has its template height. With a
    // template of 54 and a rim of 10, a height of 27 gives a scale of 0.5; a word 100 wide then
    // gets a box of 10 + 200 = 210, drawn 105 wide.
    const float boxScale = height / node().Size().y;
    const float rim = rectButton->Size().y - node().Size().y;
    rectButton->sizeDelta.x = rim + width / boxScale;
    rectButton->SetScale(boxScale);

    // A line is taller than its font size, and has its letters in the middle.
    const Rect first = infos.empty() ? Rect{} : infos.front();
    node().SetSize({width, height});
    node().SetLocalPosition(LeftTopToCenter({first.min.x, first.Center().y + height / 2}, node().Size()));
    Show();
}

void BibleToolTips::Show() {
    FadeTo(*group, 1, fadeTime);
}

void BibleToolTips::Hide() {
    FadeTo(*group, 0, fadeTime);
}

void BibleToolTips::SetCanRemove(bool flag) {
    // A late call would otherwise bring back the box of a found word and could switch off its
    // button.
    if (IsComplete) return;
    Dress(flag, flag ? tipsColor : normalColor);
    button->interactable = flag;
}

void BibleToolTips::Dress(bool showsLength, Color color) {
    // Swiping can flip the state within fadeTime, and an older fade would then compete with the
    // new one.
    KillTweens(*imageLengthGroup);
    KillTweens(*imageCanRemove);
    FadeTo(*imageLengthGroup, showsLength ? 1 : 0, fadeTime);
    ColorTo(*imageCanRemove, color, fadeTime);
}

float BibleToolTips::GetCharPositionAndScale(std::vector<Vec2>& positions) const {
    positions.clear();
    for (const auto& letter : textTips) positions.push_back(letter->GetWorldPoint());
    return node().Size().y;
}

HintLetter BibleToolTips::ShowHintLetter() {
    // A damaged save may count more hints than the word has letters.
    if (showCount == std::ssize(textTips)) return {node().WorldPosition(), node().Size().y};
    HintLetter letter = textTips[showCount++]->Hint();
    // With three letters, the third call is the one that reports the last letter.
    letter.isLast = showCount == std::ssize(textTips);
    return letter;
}

void BibleToolTips::ShowWord() {
    IsComplete = true;
    for (const auto& letter : textTips) letter->Complete();
    Dress(false, hideColor);
    button->interactable = true;
    OnShow.Raise(word);
}

void BibleToolTips::OnButtonClick() {
    ControlMain::Instance->PlaySoundClick();
    OnClick.Raise(word);
    CanvasGameText::Instance->ClickWordButton(word, IsComplete);
}

}  // namespace Quillmoor
