#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "rules/Word.h"

namespace Quillmoor {

class AutoWrapLayout;

/// The won level's words as a block of cards, shortest first.
class WordCardArea : public Component {
public:
    static const Prefab prefab;

    Prefab preWordCard;
    Ref<CanvasGroup> canvasGroup;
    Ref<AutoWrapLayout> wrapLayout;

    /// `buttonEnable`: whether a card can be tapped for its meaning.
    void Init(const std::vector<Word>& words, float height, bool buttonEnable);
    void Show();
    void Hide(std::function<void()> callback);
    void DestroySelf() { node().Destroy(); }

    static std::vector<Word> SortList(std::vector<Word> words);
    static int GetLetterCount(const std::vector<Word>& words) { return CountLetters(words); }
    /// A width, at most the present one, at which the rows come out about equally long.
    float CalculateAreaWidth(const std::vector<Word>& words, float height) const;
};

}  // namespace Quillmoor
