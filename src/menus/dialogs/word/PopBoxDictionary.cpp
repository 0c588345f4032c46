/*
 * Puts a word and its meanings into one block of rich text, hides the letters the player does not
 * know yet, and sizes the page to the result.
 */
#include "menus/dialogs/word/PopBoxDictionary.h"

#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "shell/ControlMain.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {

void PopBoxDictionary::Init(const std::any& data) {
    constexpr int textSize = 50;
    const auto word = std::any_cast<std::string>(data);
    auto& line = PopBoxTextNormal::prefab.Instantiate<PopBoxTextNormal>(*rectPlane)
                     .SetText(GetShowMean(word, ControlGame::Instance->GetWordShowLength(word)))
                     .SetAlignment(Anchor::MiddleLeft)
                     .SetAlignByGeometry(true)
                     .SetTextSize(textSize, false, 1, textSize);
    // Measured last, because the preferred height depends on the text and its size. Only axis 1,
    // the height, changes.
    rectPlane->SetSize(1, line.text->PreferredHeight());
}

std::string PopBoxDictionary::GetShowMean(std::string_view word, int showLength) {
    const std::string upper = ToUpper(word);
    std::string text = "\n<size=70>" + GetShowWord(upper, showLength) + "</size>\n";
    for (const std::string& meaning : ControlMain::Instance->GetWordMean(upper).means) text += "\n" + meaning + "\n";
    return text;
}

std::string PopBoxDictionary::GetShowWord(std::string_view word, int length) {
    // Masking works on UTF-16, so an accented letter that takes two bytes in UTF-8 becomes one
    // question mark, not two.
    std::u16string letters = ToUtf16(word);
    // A length of 0 or less hides the whole word, and 5 or more hides nothing of APPLE.
    for (auto i = std::max<std::ptrdiff_t>(length, 0); i < std::ssize(letters); ++i) letters[i] = u'?';
    return ToUtf8(letters);
}

}  // namespace Quillmoor
