#pragma once

#include "engine/ui/Text.h"
#include "play/panel/HintLetter.h"

namespace Quillmoor {

/// One letter in a blank of the verse. It is transparent until it is hinted at or found.
class BibleTextTips : public Component {
public:
    Ref<Text> text;
    Color hintColr;
    Color completeColor;

    void Init(char16_t letter, Vec2 position, Vec2 size);
    HintLetter Hint();
    /// Shows the letter at the moment when its tile has flown in.
    void Complete() { Run(ToComplete()); }
    Vec2 GetWorldPoint() const { return node().WorldPosition(); }
    void DestroySelf() { node().Destroy(); }

private:
    Routine ToComplete();
};

}  // namespace Quillmoor
