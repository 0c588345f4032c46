#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace Quillmoor {

/// A marker that a template can put on a word that is still to be found. A tap asks for the word's meaning.
class ImageCanRemove : public Component {
public:
    void Show();
    void Hide();
    void SetWord(std::string_view text) { word = text; }
    void SetButtonEnable(bool isEnable, bool blockRaycast);
    void OnClick();

protected:
    void Awake() override { group = node().GetOrAdd<CanvasGroup>(); }

private:
    Ref<CanvasGroup> group;
    std::string word;
    bool buttonEnable = false;
};

}  // namespace Quillmoor
