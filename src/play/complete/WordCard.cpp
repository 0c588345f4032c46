/*
 * Shows one word on a card and, when tapped, plays the click sound and passes the word on to the
 * game canvas.
 */
#include "play/complete/WordCard.h"

#include "base/Unicode.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/Script.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

void WordCard::Init(const Quillmoor::Word& word) {
    Word = word;
    text->text = ToUtf8(word.word);
    if (IsThai()) {
        // Relative to the present size, so `Init` may run only once per card.
        text->format.fontSize -= 10;
        text->format.alignByGeometry = false;
    }
}

void WordCard::OnClick() {
    ControlMain::Instance->PlaySoundClick();
    CanvasGameText::Instance->ClickWordButton(ToUtf8(Word.word), true);
}

}  // namespace Quillmoor
