#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class ImageTheme;

/// The standard raised button of dialogs and screens. It fills the slot that it is made in.
class ButtonNormal : public Component {
public:
    /// Green, and the same in blue and in orange.
    static const Prefab prefab;
    static const Prefab secondaryPrefab;
    static const Prefab accentPrefab;

    Ref<Button> button;
    Ref<Text> textButton;
    /// The badge of a button that plays a video.
    Ref<Image> imageAd;
    Ref<ImageTheme> imageTheme;
    SpritePtr spriteNormal;
    SpritePtr spriteDisable;

    ButtonNormal& SetTextKey(std::string_view key, std::vector<std::string> insert = {});
    ButtonNormal& SetText(std::string_view text);
    /// Replaces the action, which lasts as long as `owner`.
    ButtonNormal& SetOnClick(const Tracked& owner, std::function<void()> action);
    /// Shows a new instance of the template in place of the caption.
    ButtonNormal& SetContent(const Prefab& contentPrefab);
    ButtonNormal& SetContentEnable(bool enable);
    Node* GetContent() const { return content.get(); }

    ButtonNormal& SetAdEnable(bool enable);
    void ShowAd();
    void HideAd();

    bool Interactable() const { return button->interactable; }
    ButtonNormal& SetInteractable(bool interactable);

    void OnClickButton();

private:
    Event<> onClick;
    Ref<Node> content;
};

}  // namespace Quillmoor
