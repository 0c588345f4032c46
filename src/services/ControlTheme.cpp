/*
 * Loads the sprites, background and color of the chosen theme, then has the themed widgets, the
 * canvas and the event's listeners follow a change. Init loads without telling any of them. A
 * purchase goes through the Checkout callbacks, which must be set before UnlockTheme runs, and
 * ends in the same ChangeTheme as a plain choice.
 */
#include "services/ControlTheme.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "save/DataManager.h"
#include "services/ImageTheme.h"

namespace Quillmoor {
namespace {

const GameConfig::Theme& Config() {
    return GameConfig::Current().theme;
}

}  // namespace

void ControlTheme::Awake() {
    Instance = this;
    node().SurviveSceneChange();
}

void ControlTheme::Init() {
    imageThemes.Clear();
    const ThemeInfo& theme = LoadThemeData();
    LoadTheme(theme);
    MakeCurrent(theme);
    FlurryAnalyticsManager::LogThemeUsed(theme.index);
}

void ControlTheme::ChangeTheme(const ThemeInfo& theme, bool isPreview) {
    if (theme.index != currentTheme.index) {
        // What differs is judged against the old currentTheme, so this must come before
        // MakeCurrent replaces it. The refreshes come after both, when the new sprites and color
        // are in place.
        LoadTheme(currentTheme, theme);
        MakeCurrent(theme);
        RefreshThemeUI();
        RefreshThemeBackground();
        OnThemeChange.Raise();
    }
    // This stands outside the comparison, so confirming a theme that is already on show as a
    // preview still saves it.
    if (!isPreview) DataManager::SaveCurrentTheme(currentTheme.index);
}

void ControlTheme::UnlockTheme(const ThemeInfo& theme) {
    // Gold equal to the price is enough.
    if (checkout.getGold() < theme.themePrice) return checkout.showShop();

    FlurryAnalyticsManager::LogThemeUnlocked(theme.index);
    // Must be told before the first canvasBack leaves the preview.
    checkout.keepPreview();
    checkout.pay(theme.themePrice);
    unlockThemes.at(theme.index) = true;
    DataManager::SaveThemeUnlock(unlockThemes);
    ChangeTheme(theme, false);
    // Out of the preview, and then out of the themes screen.
    checkout.canvasBack();
    checkout.canvasBack();
    checkout.showUnlockDialog();
}

void ControlTheme::RegisterImageTheme(ImageTheme& imageTheme) {
    imageThemes.Add(imageTheme);
}

void ControlTheme::CancelRegisterImageTheme(ImageTheme& imageTheme) {
    imageThemes.Remove(imageTheme);
}

void ControlTheme::SetCanvasBackground(const Tracked& canvas, std::function<void()> redraw) {
    // Clearing first leaves one canvas subscribed at a time.
    canvasBackground.Clear();
    canvasBackground.Subscribe(canvas, std::move(redraw));
}

const ThemeInfo& ControlTheme::LoadThemeData() {
    ParseUnlockThemes(DataManager::LoadThemeUnlock());
    const int saved = DataManager::LoadCurrentTheme(Config().defaultTheme);
    // A saved index outside the list, such as 12 among ten themes, falls back to the first theme.
    return Config().themeInfos.at(saved >= 0 && saved < std::ssize(Config().themeInfos) ? saved : 0);
}

void ControlTheme::ParseUnlockThemes(std::vector<bool> unlock) {
    unlockThemes = std::move(unlock);
    // Fits the saved list to the configured themes: further themes start as locked, and surplus
    // entries are dropped.
    unlockThemes.resize(Config().themeInfos.size());
}

void ControlTheme::LoadTheme(const ThemeInfo& theme) {
    LoadThemeUI(theme);
    LoadThemeBackground(theme);
}

void ControlTheme::LoadTheme(const ThemeInfo& current, const ThemeInfo& theme) {
    // Themes may share a UI set or a background, and the shared part is kept as loaded.
    if (theme.indexTheme != current.indexTheme) LoadThemeUI(theme);
    if (theme.indexBackground != current.indexBackground) LoadThemeBackground(theme);
}

void ControlTheme::LoadThemeUI(const ThemeInfo& theme) {
    const std::string name = Format(uiNameFormat, theme.indexTheme);
    themesUI = SpriteSet(FileManager::LoadAllResource<Sprite>(FileManager::Resource::themesUI, name));
}

void ControlTheme::LoadThemeBackground(const ThemeInfo& theme) {
    const std::string name = Format(backgroundNameFormat, theme.indexBackground);
    backgroundSprite = FileManager::LoadResource<Sprite>(FileManager::Resource::themesBackground, name);
}

void ControlTheme::MakeCurrent(const ThemeInfo& theme) {
    currentTheme = theme;
    // The color goes by the UI set and not by the theme's own index, so themes with the same set
    // share it.
    ThemeColor = Config().themeColors.at(theme.indexTheme);
}

void ControlTheme::RefreshThemeUI() {
    imageThemes.Refresh(&ImageTheme::RefreshThemeUI);
}

}  // namespace Quillmoor
