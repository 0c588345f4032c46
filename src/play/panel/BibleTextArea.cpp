/*
 * Turns a verse into a text with gaps and lays a blank over each gap. Init pads the words with
 * spaces, makes them unseen in the label, fits the panel's height and then creates the blanks from
 * the laid-out characters. These steps depend on each other in that order. Later calls pick a
 * blank by its word's index, which is the same in `words` and `toolTips`.
 */
#include "play/panel/BibleTextArea.h"

#include <map>

#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "play/panel/BibleToolTips.h"
#include "play/panel/ImageSelect.h"
#include "play/panel/PanelLetters.h"
#include "util/WholeWords.h"

namespace Quillmoor {

void BibleTextArea::Init(const std::string& verse, const std::vector<Word>& list, bool buttonEnable) {
    bible = verse;
    words = list;
    AddSpace();
    HideWord();
    CheckAreaHeight();
    InitToolTips(buttonEnable);
}

void BibleTextArea::AddSpace() {
    for (const Word& word : words) {
        const std::string letters = ToUtf8(word.word);
        bible = ExtensionMethods::ReplaceWord(bible, letters, " " + letters + " ", 1);
    }
}

/// All places are found before any tag goes in, or the word "color" would be found inside one.
void BibleTextArea::HideWord() {
    // Keyed by position, so the loop below walks the verse from left to right whatever the order
    // of the words. Two words found at the same place leave one entry, with the length of the
    // later one.
    std::map<int, int> lengthAt;
    for (const Word& word : words) {
        if (const auto at = ExtensionMethods::FindWord(bible, ToUtf8(word.word))) lengthAt[*at] = word.Length();
    }
    const std::u16string letters = ToUtf16(bible);
    int done = 0;
    text->text.clear();
    for (const auto& [at, length] : lengthAt) {
        // Skips a word that begins inside one already hidden: after a word at 3 with length 4,
        // `done` is 7, and a word at 5 is passed over.
        if (at < done) continue;
        text->text += ToUtf8(letters.substr(done, at - done)) + Unseen(ToUtf8(letters.substr(at, length)));
        done = at + length;
    }
    text->text += ToUtf8(letters.substr(done));
}

void BibleTextArea::CheckAreaHeight() {
    constexpr float tallestVerse = 350;
    const float limit = tallestVerse - (ControlAds::Instance->IsBannerVisibility() ? ControlAds::BannerHeight() : 0);
    const float wanted = text->PreferredHeight();
    text->format.bestFit = wanted > limit;
    // The label stretches with the panel, so adding the label's missing height to the panel gives
    // the label exactly that height. A verse that wants 420 without a banner is held at 350 and
    // shrinks its font through bestFit.
    node().sizeDelta.y += std::min(wanted, limit) - text->node().Size().y;
}

void BibleTextArea::InitToolTips(bool buttonEnable) {
    for (const Word& word : words) {
        // One blank for each word, in list order, even for a word the verse lacks; leaving one out
        // would shift the indices of all that follow.
        auto& tip = preToolTips.Instantiate<BibleToolTips>(text->node());
        tip.Init(word.word, GetUICharInfos(word), static_cast<float>(text->Layout().fontSize), buttonEnable);
        toolTips.push_back(tip);
    }
}

/// A word that is not in the verse gets square letters, over the verse's beginning.
std::vector<Rect> BibleTextArea::GetUICharInfos(const Word& word) const {
    const TextLayout& layout = text->Layout();
    const auto start = ExtensionMethods::FindWord(bible, ToUtf8(word.word));
    // Offsets in `bible` are used directly as indices into the laid-out characters, so both must
    // count alike. A layout too short for the word falls through to the square letters.
    if (start && *start + word.Length() <= std::ssize(layout.characters)) {
        const auto first = layout.characters.begin() + *start;
        return {first, first + word.Length()};
    }
    const float side = static_cast<float>(layout.fontSize);
    const Vec2 corner = text->node().LocalRect().PointAt({0, 1});
    return std::vector(word.Length(), Rect{corner - Vec2{0, side}, corner + Vec2{side, 0}});
}

Vec2 BibleTextArea::CalculateImagesPosition(ImageSelect& select, float scale) const {
    constexpr float gap = 20;
    // Uses the height that CheckAreaHeight settled, so it belongs after Init. An anchored y of
    // -206 with a height of 400 gives -626.
    return select.PlaceUnder(node().anchoredPosition.y - node().Size().y - gap, scale);
}

float BibleTextArea::GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const {
    return toolTips.at(no)->GetCharPositionAndScale(positions);
}

HintLetter BibleTextArea::ShowHintLetter(int no) {
    return toolTips.at(no)->ShowHintLetter();
}

void BibleTextArea::ShowWord(int no) {
    toolTips.at(no)->ShowWord();
}

void BibleTextArea::SetCanRemove(int no, bool flag) {
    toolTips.at(no)->SetCanRemove(flag);
}

bool BibleTextArea::IsLower(int no, int l) const {
    const std::u16string& word = words.at(no).word;
    // A character without case equals its upper form and so counts as not lower.
    return ToUpper(word).at(l) != word.at(l);
}

bool BibleTextArea::IsAllComplete() const {
    return std::ranges::all_of(toolTips, [](const auto& tip) { return tip->IsComplete; });
}

}  // namespace Quillmoor
