/*
 * Moves the themes overlay between its grid and the preview of one theme. Show builds a new grid
 * from the prefabs that PreLoad fetched, so PreLoad has to come first, and HideComplete destroys
 * it. ShowPreview and HidePreview form a pair around isShowPreview, and each does nothing when
 * called out of turn. The preview remembers the theme that was in use, which is how HidePreview
 * can put it back.
 */
#include "menus/themes/CanvasTheme.h"

#include "config/GameConfig.h"
#include "menus/MenuLists.h"
#include "menus/themes/CanvasThemeContent.h"
#include "menus/themes/CanvasThemePreview.h"
#include "save/FileManager.h"
#include "services/ControlTheme.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

void CanvasTheme::PreLoad() {
    preThemeContent =
        FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preThemeContentName);
    preThemePreview =
        FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preThemePreviewName);
    for (const SpritePtr& sprite : artwork) Sprite::DecodeAhead(sprite, *this);
}

void CanvasTheme::Show() {
    gameCanvas->EnableQuit = true;
    // A grid that is still fading out may mark the wrong theme.
    HideComplete();
    GenerateThemeContent();
    SetThemeContentMaskEnable(true);
}

void CanvasTheme::GenerateThemeContent() {
    const ControlTheme& themes = *ControlTheme::Instance;
    themeContent = preThemeContent.Instantiate<CanvasThemeContent>(*gameCanvas->rectContent);
    themeContent->Init(GameConfig::Current().theme.themeInfos, themes.GetCurrentTheme().index,
                       themes.GetUnlockThemes());
    MenuLists::InitMask(*themeContent->contentBannerMask);
}

void CanvasTheme::Hide() {
    SetThemeContentMaskEnable(true);
    ControlMain::Instance->DisplayCanvasMain(false);
}

void CanvasTheme::HideComplete() {
    if (themeContent) std::exchange(themeContent, nullptr)->DestroySelf();
}

void CanvasTheme::SetThemeContentMaskEnable(bool enable) {
    if (themeContent) MenuLists::SetMask(*themeContent->contentBannerMask, enable);
}

// During a preview the mask follows the preview's own fade, so the content events must leave it
// alone.
void CanvasTheme::MaskGrid(bool enable) {
    if (!isShowPreview) SetThemeContentMaskEnable(enable);
}

void CanvasTheme::SetIsShowPreview(bool show) {
    isShowPreview = show;
    // The overlay can be quit only from the grid, so leaving a preview leads back there first.
    gameCanvas->EnableQuit = gameCanvas->EnableBlackBackground = !show;
    SetThemeContentMaskEnable(true);
}

void CanvasTheme::ShowPreview(const ThemeInfo& themeInfo) {
    // A second tap would otherwise make a preview that takes the theme being tried for the one in
    // use.
    if (isShowPreview) return;
    SetIsShowPreview(true);
    ControlCanvas::Instance->HideBlackBackground();
    themeContent->Hide();
    // Always a new one: the last, if it is still fading out, would sell another theme.
    GenerateThemePreview(themeInfo);
    themePreview->Show().OnComplete(*this, [this] { SetThemeContentMaskEnable(false); });
    // This comes after the preview is made, because its Init is given the current theme. The other
    // way round, HidePreview would restore the previewed theme.
    ControlTheme::Instance->ChangeTheme(themeInfo, true);
}

void CanvasTheme::GenerateThemePreview(const ThemeInfo& themeInfo) {
    themePreview = preThemePreview.Instantiate<CanvasThemePreview>(*gameCanvas->rectContent);
    themePreview->Init(ControlTheme::Instance->GetCurrentTheme(), themeInfo);
}

void CanvasTheme::HidePreview() {
    if (!isShowPreview) return;
    SetIsShowPreview(false);
    ControlCanvas::Instance->ShowBlackBackground(*gameCanvas);
    themeContent->Show();
    // The exchange also clears the mark, so that a purchase in this preview does not keep the
    // theme of the next one.
    if (!std::exchange(isUnlockPreview, false)) {
        ControlTheme::Instance->ChangeTheme(themePreview->GetThemeInfoCurrent(), false);
    }
    // The callback holds its own reference, since another preview may have taken over themePreview
    // before this fade ends.
    themePreview->Hide().OnComplete(*this, [this, leaving = themePreview] {
        SetThemeContentMaskEnable(false);
        leaving->DestroySelf();
    });
}

}  // namespace Quillmoor
