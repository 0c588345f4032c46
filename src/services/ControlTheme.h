#pragma once

#include <functional>

#include "base/Color.h"
#include "base/Event.h"
#include "config/ThemeInfo.h"
#include "engine/scene/Component.h"
#include "services/SpriteSet.h"
#include "services/WidgetRegistry.h"

namespace Quillmoor {

class ImageTheme;

/// Holds the current theme and the bought ones, and re-skins every themed widget. It lives through every scene.
class ControlTheme : public Component {
public:
    /// What buying a theme needs of the screens. The application controller hands it down.
    struct Checkout {
        std::function<int()> getGold;
        std::function<void(int)> pay;
        std::function<void()> showShop;
        /// Tells the themes screen that its preview was bought, so that leaving the preview keeps the theme.
        std::function<void()> keepPreview;
        std::function<void()> canvasBack;
        std::function<void()> showUnlockDialog;
    };

    static constexpr std::string_view uiNameFormat = "UI{0}";
    static constexpr std::string_view backgroundNameFormat = "background{0}";

    static inline Ref<ControlTheme> Instance;

    Color ThemeColor;
    Event<> OnThemeChange;
    Checkout checkout;

    /// Applies the saved theme. Comes before any widget registers.
    void Init();
    /// A preview is shown, but not saved.
    void ChangeTheme(const ThemeInfo& theme, bool isPreview);
    /// Buys and applies a theme, or opens the shop when the coins do not suffice.
    void UnlockTheme(const ThemeInfo& theme);

    const ThemeInfo& GetCurrentTheme() const { return currentTheme; }
    /// By theme index.
    const std::vector<bool>& GetUnlockThemes() const { return unlockThemes; }
    const SpritePtr& GetBackground() const { return backgroundSprite; }
    /// Null when the current set has no sprite of that name.
    SpritePtr GetSprite(std::string_view key) const { return themesUI.Find(key); }

    void RegisterImageTheme(ImageTheme& imageTheme);
    void CancelRegisterImageTheme(ImageTheme& imageTheme);
    /// `redraw` runs on every change of theme, while `canvas` lives.
    void SetCanvasBackground(const Tracked& canvas, std::function<void()> redraw);

private:
    void Awake() override;

    const ThemeInfo& LoadThemeData();
    void ParseUnlockThemes(std::vector<bool> unlock);
    void LoadTheme(const ThemeInfo& theme);
    /// Loads only what differs.
    void LoadTheme(const ThemeInfo& current, const ThemeInfo& theme);
    void LoadThemeUI(const ThemeInfo& theme);
    void LoadThemeBackground(const ThemeInfo& theme);
    void MakeCurrent(const ThemeInfo& theme);
    void RefreshThemeUI();
    void RefreshThemeBackground() { canvasBackground.Raise(); }

    ThemeInfo currentTheme;
    std::vector<bool> unlockThemes;
    SpritePtr backgroundSprite;
    Event<> canvasBackground;
    SpriteSet themesUI;
    WidgetRegistry<ImageTheme> imageThemes;
};

}  // namespace Quillmoor
