/*
 * Stores the settings of a reward row and turns them into a caption and a text width when
 * GenerateUI runs.
 */
#include "ui/widgets/ButtonRewardContent.h"

#include "ui/widgets/Caption.h"

namespace Quillmoor {

// The setters only store values here; GenerateUI has to run afterwards for them to show.
ButtonRewardContent& ButtonRewardContent::Set(const std::function<void()>& action) {
    if (action) action();
    return *this;
}

void ButtonRewardContent::GenerateUI() {
    elementItem->ignoreLayout = true;
    elementItem->node().SetActive(false);

    text->format.fontSize = text->format.maxSize = fontSize;
    text->format.minSize = 1;
    elementText->preferredHeight = fontSize;
    constexpr std::string_view rewardModeKeys[] = {"Double", "Triple"};
    // The enumerator is the index, so the keys must keep the order of RewardMode.
    ShowKey(*text, rewardModeKeys[static_cast<int>(rewardMode)]);

    // With a maxWidth of 304, a video 60 wide and a spacing of 4, 240 is left: a caption that
    // prefers 300 is shrunk into it, one of 200 keeps its own width.
    const float available = maxWidth - elementVideo->preferredWidth.value_or(0) - layoutGroup->spacing;
    text->format.bestFit = available < text->PreferredWidth();
    elementText->preferredWidth = text->format.bestFit ? std::optional(available) : std::nullopt;
}

}  // namespace Quillmoor
