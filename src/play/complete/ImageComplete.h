#pragma once

#include "engine/ui/Text.h"

namespace Quillmoor {

/// A label for templates that announces a finished word with its clip "TextComplete".
class ImageComplete : public Component {
public:
    Ref<Text> textComplete;

    /// Suits the label to the language, and hides it.
    void Init();
    void SetTextComplete(std::string_view text);
    bool HasText() const { return textComplete && !textComplete->text.empty(); }
    void DestroyCompelete() { textComplete->node().Destroy(); }
};

}  // namespace Quillmoor
