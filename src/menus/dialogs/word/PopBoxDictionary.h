#pragma once

#include "base/Event.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// A word's meanings. Its data is the word, of which it spells only the letters that the player already knows.
class PopBoxDictionary : public PopBox {
public:
    static inline Event<> OnShow;
    static inline Event<> OnHideComplete;

    /// Grows with the text, inside a scroll view.
    Ref<Node> rectPlane;

    static std::string GetShowMean(std::string_view word, int showLength);
    /// "AP???" for APPLE and 2.
    static std::string GetShowWord(std::string_view word, int length);

    void Init(const std::any& data) override;
    void ShowHandler() override { OnShow.Raise(); }
    void HideCompleteHandler() override { OnHideComplete.Raise(); }
};

}  // namespace Quillmoor
