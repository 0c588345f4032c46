#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// The row inside a button that offers a doubled or tripled reward for a video.
/// Set it up in the frame in which it is made; it lays itself out when it starts.
class ButtonRewardContent : public Component {
public:
    enum class RewardItem { Magnifier, Hint, Shuffle, Coin };
    enum class RewardMode { Double, Triple };

    static const Prefab prefab;

    Ref<LinearLayout> layoutGroup;
    Ref<LayoutElement> elementVideo;
    Ref<LayoutElement> elementItem;
    Ref<LayoutElement> elementText;
    Ref<Text> text;

    ButtonRewardContent& SetRewardItem(RewardItem item) {
        return Set([&] { rewardItem = item; });
    }
    ButtonRewardContent& SetRewardMode(RewardMode mode) {
        return Set([&] { rewardMode = mode; });
    }
    ButtonRewardContent& SetMaxWidth(float width) {
        return Set([&] { maxWidth = width; });
    }
    ButtonRewardContent& SetFontSize(int size) {
        return Set([&] { fontSize = size; });
    }
    ButtonRewardContent& SetRewradCount(int count) {
        return Set([&] { rewardCount = count; });
    }
    ButtonRewardContent& Set(const std::function<void()>& action);
    void GenerateUI();

protected:
    void Awake() override { fontSize = text->format.fontSize; }
    void Start() override { GenerateUI(); }

private:
    RewardMode rewardMode = RewardMode::Double;
    RewardItem rewardItem = RewardItem::Coin;
    int rewardCount = 1;
    int fontSize = 0;
    float maxWidth = 304;
};

}  // namespace Quillmoor
