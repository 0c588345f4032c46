/*
 * Runs a button whose face is either a caption or an instantiated node, with a badge that can grow
 * in and shrink away. A click plays a sound and then raises the event that holds the action from
 * SetOnClick. ShowAd and HideAd both go through SetAdEnable first, so each starts from an active
 * badge at full scale with no tween running.
 */
#include "ui/widgets/ButtonNormal.h"

#include "services/ControlSound.h"
#include "services/ImageTheme.h"
#include "ui/Pop.h"
#include "ui/widgets/Caption.h"

namespace Quillmoor {
namespace {

constexpr float badgeTime = 0.25f;

}  // namespace

// Changes the caption only: while content is shown, the caption stays hidden until
// SetContentEnable(false).
ButtonNormal& ButtonNormal::SetTextKey(std::string_view key, std::vector<std::string> insert) {
    ShowKey(*textButton, key, std::move(insert));
    return *this;
}

ButtonNormal& ButtonNormal::SetText(std::string_view text) {
    ShowLiteral(*textButton, text);
    return *this;
}

ButtonNormal& ButtonNormal::SetOnClick(const Tracked& owner, std::function<void()> action) {
    // Clearing first makes a new action replace the old one, and an empty action leaves just the
    // click sound.
    onClick.Clear();
    if (action) onClick.Subscribe(owner, std::move(action));
    return *this;
}

ButtonNormal& ButtonNormal::SetContent(const Prefab& contentPrefab) {
    content = contentPrefab.Instantiate(button->node());
    // Later siblings are drawn on top, so the badge moves to the end to stay above the new
    // content.
    imageAd->node().SetAsLastSibling();
    return SetContentEnable(true);
}

ButtonNormal& ButtonNormal::SetContentEnable(bool enable) {
    textButton->node().SetActive(!enable);
    if (content) content->SetActive(enable);
    return *this;
}

ButtonNormal& ButtonNormal::SetAdEnable(bool enable) {
    // A shrinking tween left running would overwrite the scale set below.
    KillTweens(imageAd->node());
    imageAd->node().SetScale(1);
    imageAd->node().SetActive(enable);
    return *this;
}

void ButtonNormal::ShowAd() {
    SetAdEnable(true);
    imageAd->node().SetScale(collapsedScale);
    ScaleTo(imageAd->node(), 1, badgeTime);
}

void ButtonNormal::HideAd() {
    SetAdEnable(true);
    // The final SetAdEnable(false) also puts the scale back to 1.
    ScaleTo(imageAd->node(), collapsedScale, badgeTime).OnComplete(*this, [this] { SetAdEnable(false); });
}

ButtonNormal& ButtonNormal::SetInteractable(bool interactable) {
    // The exchange stores the new value and yields the old one, so an unchanged state skips the
    // sprite swap and the theme refresh.
    if (std::exchange(button->interactable, interactable) == interactable) return *this;
    button->targetImage->sprite = interactable ? spriteNormal : spriteDisable;
    imageTheme->RefreshThemeUI();
    return *this;
}

void ButtonNormal::OnClickButton() {
    ControlSound::Instance->PlayClick();
    onClick.Raise();
}

}  // namespace Quillmoor
