/*
 * Shows one letter of a blank in one of two ways: as a hint, which colours it after a delay, or as
 * part of a found word, which colours it once the tile has had time to arrive. Init places and
 * sizes it first.
 */
#include "play/panel/BibleTextTips.h"

#include "base/Unicode.h"
#include "play/board/ImageQuad.h"
#include "play/panel/PanelLetters.h"

namespace Quillmoor {

void BibleTextTips::Init(char16_t letter, Vec2 position, Vec2 size) {
    text->text = ToUtf8(letter);
    text->format.fontSize = static_cast<int>(size.y);
    node().anchoredPosition = position;
    node().SetSize(size);
}

HintLetter BibleTextTips::Hint() {
    constexpr float burstTime = 0.75f;
    constexpr float colorTime = 0.5f;
    // The letter starts out transparent, so this fade mainly serves as the wait before the colour
    // comes in.
    FadeTo(*text, 0, burstTime).OnComplete(*this, [this] {
        ColorTo(*text, hintColr, colorTime);
        PopLetter(node());
    });
    return {GetWorldPoint(), node().Size().y};
}

Routine BibleTextTips::ToComplete() {
    co_await Seconds(ImageQuad::CalculateRemoveTime(1));
    // A hint that is still under way would fade the found letter out again.
    KillTweens(*text);
    text->color = completeColor;
}

}  // namespace Quillmoor
