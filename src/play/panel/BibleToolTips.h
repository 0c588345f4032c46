#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/panel/HintLetter.h"

namespace Quillmoor {

class BibleTextTips;

/// The blank over one word of the verse. It lights up, with its number of letters, while the word can be swiped.
class BibleToolTips : public Component {
public:
    Prefab preText;
    Ref<Node> rectTexts;
    Ref<CanvasGroup> group;
    /// The box. What it is taller than the tip in the template is its rim around the word.
    Ref<Node> rectButton;
    Ref<Button> button;
    Ref<Image> imageCanRemove;
    Ref<Text> textLength;
    Ref<CanvasGroup> imageLengthGroup;
    /// Of the box: while the word can be swiped, while it cannot, and once it is found.
    Color tipsColor, normalColor, hideColor;

    Event<const std::string&> OnShow;
    Event<const std::string&> OnClick;
    bool IsComplete = false;

    /// `infos` are the boxes of the word's letters in the parent's space, and `height` is their font size.
    void Init(std::u16string_view letters, const std::vector<Rect>& infos, float height, bool buttonEnable);
    void Show();
    void Hide();
    void SetCanRemove(bool flag);
    float GetCharPositionAndScale(std::vector<Vec2>& positions) const;
    HintLetter ShowHintLetter();
    void ShowWord();
    void OnButtonClick();
    void DestroySelf() { node().Destroy(); }

    static Vec2 LeftTopToCenter(Vec2 position, Vec2 size) { return position + Vec2{size.x, -size.y} / 2; }

private:
    void Dress(bool showsLength, Color color);

    std::string word;
    std::vector<Ref<BibleTextTips>> textTips;
    int showCount = 0;
};

}  // namespace Quillmoor
