#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "play/bonus/BonusMeter.h"

namespace Quillmoor {

class UIScale;

/// The panel's copy of the bonus button, which stands over the real one while the rest of the screen is dimmed.
class ButtonBounsWord2 : public BonusMeter {
public:
    Ref<Text> textCount;
};

/// One word of the panel's list.
class ButtonTextWord : public Component {
public:
    Ref<Text> TextWord;

    void SetWord(const std::string& word) { TextWord->text = word; }
};

/// The panel that lists the bonus words found in this level, with the meter and what it will pay.
class CanvasBonusWord : public BonusMeter {
public:
    static inline Ref<CanvasBonusWord> Instance;
    static const Prefab prefab;

    Ref<ButtonBounsWord2> buttonBounsWord2;
    Ref<UIScale> imageBonusBox;
    /// The list, the template of its entries, and what stands there while it has none.
    Ref<Node> textBonusWords;
    Prefab textWordButton;
    Ref<Node> textEmpty;
    Ref<Text> textBonusGold;
    Ref<Text> textProgress;

    void Show();
    void Hide();
    void CanvansClose();

    void AddTextBonusWords(const std::string& word);
    void ClearTextBonusWords();
    /// Scrolls the list to its top.
    void MovePlane() { textBonusWords->anchoredPosition = {}; }
    void SetTextBonusGold(int coins) { textBonusGold->text = std::to_string(coins); }
    void SetTextProgress(int count, int need);

    void OnBannerVisibility(float bannerHeight);
    void OnBannerInvisibility(float bannerHeight) { OnBannerVisibility(-bannerHeight); }

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    std::vector<Ref<Node>> buttons;
};

}  // namespace Quillmoor
