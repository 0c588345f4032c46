/*
 * Morphs a tile's letter into a verse letter by colour, case and scale, then removes it.
 */
#include "play/board/QuadText.h"

#include "base/Unicode.h"
#include "engine/motion/Tween.h"

namespace Quillmoor {

void QuadText::Init(int fontSize, float quadFontSizeWithScale, const std::string& letter) {
    // Not below 1, since the scale divides by it: 60 over 30 starts at 2.
    text->format.fontSize = std::max(fontSize, 1);
    text->text = letter;
    node().SetScale(quadFontSizeWithScale / static_cast<float>(text->format.fontSize));
}

void QuadText::Change(float time, bool isLower) {
    ColorTo(*text, colorComplete, time / 2).OnComplete(*this, [this, isLower] {
        text->outline = {};
        if (isLower) text->text = ToLower(text->text);
    });
    ScaleTo(node(), 1, time).OnComplete(*this, [this] { DestroySelf(); });
}

}  // namespace Quillmoor
