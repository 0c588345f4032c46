#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "play/items/SkipLevelOffer.h"

namespace Quillmoor {

class GameButtonContent;
class GameCanvas;
class GroupItem;

/// The item bar under the board. Its buttons are built each time that it fades in, and destroyed once it has faded out.
class CanvasGameButton : public Component {
public:
    static constexpr std::string_view preButtonContentName = "Pre_GameButtonContent";
    static inline Ref<CanvasGameButton> Instance;
    static const Prefab prefab;

    Ref<GameCanvas> gameCanvas;
    Prefab preSkipLevelButton;
    Event<> OnSkipLevelButtonShow;

    void ShowContent();
    void HideContentComplete();

    void UpdateItemCount();
    void SetMagnifierCount(int count);
    void SetHintCount(int count);
    void SetShuffleCount(int count);
    /// Null while the bar has no buttons.
    Node* GetButtonBonusTransform() const;
    void RandomHintJiggle();

    /// The offer saved for the current language and mode.
    static SkipLevelOffer LoadSkipLevelOffer();
    bool IsEnableSkipLevelButton() const;
    /// Saves the offer, and shows or hides the button by it.
    void SetSkipLevelButtonEnable(const SkipLevelOffer& data);
    void ShowSkipLevelButton();
    void HideSkipLevelButton();

    void OnBannerVisibility(float bannerHeight);
    void OnBannerInvisibility(float bannerHeight) { OnBannerVisibility(-bannerHeight); }

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    Ref<GameButtonContent> buttonContent;
    Ref<GroupItem> skipLevelButton;
};

}  // namespace Quillmoor
