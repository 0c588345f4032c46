/*
 * Lays out a level's words as cards and fades the block in and out. `Init` sorts the words,
 * narrows the node to a width estimated from their letters, and only then creates the cards.
 */
#include "play/complete/WordCardArea.h"

#include "engine/motion/Tween.h"
#include "play/complete/AutoWrapLayout.h"
#include "play/complete/WordCard.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;

// What a card is taken to measure.
constexpr float letterWidth = 30;
/// Its rim, and the gap to the next one.
constexpr float cardExtra = 60;
constexpr float rowHeight = 70;
constexpr float rowGap = 20;
constexpr float margins = 40;

}  // namespace

void WordCardArea::Init(const std::vector<Word>& words, float height, bool buttonEnable) {
    const std::vector<Word> sorted = SortList(words);
    node().SetSize({CalculateAreaWidth(sorted, height), height});
    canvasGroup->blocksRaycasts = buttonEnable;
    for (const Word& word : sorted) preWordCard.Instantiate<WordCard>(node()).Init(word);
}

void WordCardArea::Show() {
    FadeTo(*canvasGroup, 1, fadeTime);
}

void WordCardArea::Hide(std::function<void()> callback) {
    // A dictionary opened now would stand over the next level's intro.
    canvasGroup->blocksRaycasts = false;
    FadeTo(*canvasGroup, 0, fadeTime).OnComplete(*this, std::move(callback));
}

std::vector<Word> WordCardArea::SortList(std::vector<Word> words) {
    // Stable, so words of equal length keep the order they came in.
    std::ranges::stable_sort(words, {}, &Word::Length);
    return words;
}

float WordCardArea::CalculateAreaWidth(const std::vector<Word>& words, float height) const {
    // The present width is the upper limit, so `Init` has to call this before it resizes the node.
    const float fullWidth = node().Size().x;
    const int letters = GetLetterCount(words);
    const float oneLine = letterWidth * letters + cardExtra * (std::ssize(words) - 1) + margins;
    // At least one row. Without words `oneLine` is 0 - 60 + 40 = -20, and the division by rows
    // below would fail.
    const auto rowsAt = [&](float scale) { return std::max(std::ceil(scale * oneLine / fullWidth), 1.0f); };

    float scale = 1;
    // Shrinks step by step until the rows fit the height. Ten words of 5 letters make a line of
    // 1500 + 540 + 40 = 2080; at a width of 900 that is 3 rows, 3 * 90 - 20 = 250 high.
    while (scale * ((rowHeight + rowGap) * rowsAt(scale) - rowGap) > height) {
        scale -= wrapLayout->ScaleFactor;
        // No scale fits, so the full width is the best on offer.
        if (scale < wrapLayout->ScaleFactor / 2) return fullWidth;
    }

    const int lettersPerRow = letters / static_cast<int>(rowsAt(scale));
    int count = 0;
    float width = 0;
    float widest = 0;
    for (const Word& word : words) {
        count += word.Length();
        width += letterWidth * word.Length() + cardExtra;
        widest = std::max(widest, width);
        // The word that passes the average still belongs to its row. In the example 50 / 3 gives
        // 16 letters, so a row closes at 20 with a width of 4 * 210 = 840, and the result is 880.
        if (count > lettersPerRow) width = count = 0;
    }
    return std::min(fullWidth, scale * (widest + margins));
}

}  // namespace Quillmoor
