/*
 * Cuts a styled text into runs that share one typeface and one tagged size, and has each run
 * shaped into glyphs in the order of the letters. The constructor does all the shaping. The places
 * where a line may break are found at the first question and kept, so that a layout can try many
 * font sizes on one shaped text.
 */
#include "engine/text/ShapedText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/text/Font.h"

namespace Quillmoor {
namespace {

bool IsHangul(char16_t letter) {
    return letter >= 0xac00 && letter <= 0xd7a3;
}

std::vector<bool> FindBreaks(const std::u16string& letters) {
    static const auto finder = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    // One more than the letters, as the end is a boundary too. Without a finder no entry is set.
    std::vector<bool> breaks(letters.size() + 1);
    if (!finder) return breaks;

    const icu::UnicodeString text(letters.data(), static_cast<int>(letters.size()));
    finder->setText(text);
    // The last boundary is the text's end, where `letters[at]` reads the string's closing zero.
    for (int at = finder->next(); at != icu::BreakIterator::DONE; at = finder->next()) {
        // Korean may break between any two syllables, but reads better in whole words.
        breaks[at] = !IsHangul(letters[at - 1]) || !IsHangul(letters[at]);
    }
    return breaks;
}

}  // namespace

ShapedText::ShapedText(StyledText styled) : text(std::move(styled)) {
    const int length = static_cast<int>(text.letters.size());
    Font* runFont = nullptr;
    int runBegin = 0;
    const auto endRun = [&](int end) {
        if (runFont && end > runBegin) runFont->Shape(text.letters, runBegin, end, glyphs);
        runBegin = end;
    };

    for (int at = 0, next = 0; at < length; at = next) {
        UChar32 character = 0;
        // This moves `next` past both halves of a surrogate pair, so no run begins inside one.
        U16_NEXT(text.letters, next, length, character);
        // A control character is shaped as nothing; a mark stays with the font of its base.
        Font* font = runFont;
        if (u_iscntrl(character)) {
            font = nullptr;
        } else if (!runFont || u_charType(character) != U_NON_SPACING_MARK || !runFont->Has(character)) {
            font = Fonts::Current().For(character);
        }
        // The old run must be shaped before `runFont` changes. Bold and colour do not end a run.
        if (font != runFont || StyleOf(at).size != StyleOf(runBegin).size) endRun(at);
        runFont = font;
    }
    endRun(length);
}

bool ShapedText::CanBreakBefore(int letter) const {
    // Even an empty text yields one entry, so the search runs once.
    if (breaks.empty()) breaks = FindBreaks(text.letters);
    return breaks[letter];
}

}  // namespace Quillmoor
