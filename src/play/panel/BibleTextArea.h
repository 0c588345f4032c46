#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "play/panel/HintLetter.h"
#include "rules/Word.h"

namespace Quillmoor {

class BibleToolTips;
class ImageSelect;

/// The word panel of the Bible mode: a verse in which each of the level's words is a blank.
class BibleTextArea : public Component {
public:
    static const Prefab prefab;

    /// Stretches with the panel. The blanks are its children.
    Ref<Text> text;
    Prefab preToolTips;

    /// The words are in the verse's own case. `buttonEnable`: whether a word can be tapped for its meaning.
    void Init(const std::string& verse, const std::vector<Word>& list, bool buttonEnable);
    int GetLettersCount() const { return CountLetters(words); }
    /// Places the bubble, and answers where praise goes.
    Vec2 CalculateImagesPosition(ImageSelect& select, float scale) const;

    float GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const;
    HintLetter ShowHintLetter(int no);
    void ShowWord(int no);
    void SetCanRemove(int no, bool flag);
    bool IsLower(int no, int l) const;
    bool IsAllComplete() const;
    void DestroySelf() { node().Destroy(); }

private:
    void AddSpace();
    void HideWord();
    void CheckAreaHeight();
    void InitToolTips(bool buttonEnable);
    std::vector<Rect> GetUICharInfos(const Word& word) const;

    /// The verse, with room for a blank's rim on both sides of each word.
    std::string bible;
    std::vector<Word> words;
    std::vector<Ref<BibleToolTips>> toolTips;
};

}  // namespace Quillmoor
