/*
 * Fits a label's font to the language, hides it until needed, and later gives it a word and plays
 * its clip.
 */
#include "play/complete/ImageComplete.h"

#include "engine/motion/ClipPlayer.h"
#include "play/panel/Script.h"

namespace Quillmoor {

void ImageComplete::Init() {
    // Relative, so a second `Init` would take off another 6.
    if (HasSquareLetters()) textComplete->format.fontSize -= 6;
    if (IsThai()) textComplete->format.alignByGeometry = true;
    node().SetActive(false);
}

void ImageComplete::SetTextComplete(std::string_view text) {
    textComplete->text = text;
    textComplete->node().Get<ClipPlayer>()->Play("TextComplete");
}

}  // namespace Quillmoor
