#pragma once

#include "config/ThemeInfo.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class ImageQuadUnlock;
class TextLocalization;

/// Shows a theme off, with its name, its tiles and the button that buys it.
class CanvasThemePreview : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<TextLocalization> textThemeName;
    Ref<Node> imageLogo;
    Ref<ImageQuadUnlock> quadUnlock;
    Ref<Text> textPrice;

    void Init(const ThemeInfo& current, const ThemeInfo& preview);
    Tween Show() { return Fade(true); }
    Tween Hide() { return Fade(false); }
    /// The theme that was in use when the preview opened.
    const ThemeInfo& GetThemeInfoCurrent() const { return themeCurrent; }
    void OnClickUnlockButton();
    void DestroySelf() { node().Destroy(); }

private:
    void GenerateUI();
    Tween Fade(bool in);

    ThemeInfo themeCurrent;
    ThemeInfo themePreview;
};

}  // namespace Quillmoor
