#pragma once

#include "engine/ui/Text.h"
#include "rules/Word.h"

namespace Quillmoor {

/// One word on the level-complete screen. A tap opens its meaning.
class WordCard : public Component {
public:
    Ref<Text> text;
    Quillmoor::Word Word;

    void Init(const Quillmoor::Word& word);
    void OnClick();
    void DestroySelf() { node().Destroy(); }
};

}  // namespace Quillmoor
