/*
 * Sets the caption and the format of a dialog's text through calls that chain.
 */
#include "ui/widgets/PopBoxTextNormal.h"

#include "ui/widgets/Caption.h"

namespace Quillmoor {

PopBoxTextNormal& PopBoxTextNormal::SetText(std::string_view literal) {
    ShowLiteral(*text, literal);
    return *this;
}

// The inserts replace those of an earlier key, so leaving them out clears them.
PopBoxTextNormal& PopBoxTextNormal::SetTextKey(std::string_view key, std::vector<std::string> insert) {
    ShowKey(*text, key, std::move(insert));
    return *this;
}

// With bestFit the size may vary between minSize and maxSize. The dialog frame passes 1 and its
// title size, which lets a long title shrink but never grow beyond that size.
PopBoxTextNormal& PopBoxTextNormal::SetTextSize(int size, bool bestFit, int minSize, int maxSize) {
    text->format.fontSize = size;
    text->format.bestFit = bestFit;
    text->format.minSize = minSize;
    text->format.maxSize = maxSize;
    return *this;
}

PopBoxTextNormal& PopBoxTextNormal::SetAlignment(Anchor anchor) {
    text->format.alignment = anchor;
    return *this;
}

PopBoxTextNormal& PopBoxTextNormal::SetAlignByGeometry(bool byGeometry) {
    text->format.alignByGeometry = byGeometry;
    return *this;
}

}  // namespace Quillmoor
