/*
 * Fills the preview of a single theme, fades it in and out, and hands the purchase over to
 * ControlTheme; Init leaves it transparent, so Show has to follow.
 */
#include "menus/themes/CanvasThemePreview.h"

#include "menus/home/CanvasMain.h"
#include "menus/themes/CanvasThemeContent.h"
#include "menus/themes/ImageQuadUnlock.h"
#include "services/ControlTheme.h"
#include "services/LocalizationManager.h"
#include "services/TextLocalization.h"

namespace Quillmoor {

void CanvasThemePreview::Init(const ThemeInfo& current, const ThemeInfo& preview) {
    themeCurrent = current;
    themePreview = preview;
    GenerateUI();
}

void CanvasThemePreview::GenerateUI() {
    textThemeName->SetKey(themePreview.themeName);
    quadUnlock->Init(LocalizationManager::Instance().GetText("Unlock"));
    group->alpha = 0;
    textPrice->text = std::to_string(themePreview.themePrice);
    imageLogo->SetWorldPosition(CanvasMain::Instance->rectLogo->WorldPosition());
}

Tween CanvasThemePreview::Fade(bool in) {
    // Input switches at once rather than when the fade ends, so a preview that is fading out takes
    // no more taps.
    group->interactable = group->blocksRaycasts = in;
    KillTweens(*group);
    return FadeTo(*group, in ? 1 : 0, CanvasThemeContent::fadeTime);
}

void CanvasThemePreview::OnClickUnlockButton() {
    ControlTheme::Instance->UnlockTheme(themePreview);
}

}  // namespace Quillmoor
