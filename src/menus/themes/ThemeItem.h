#pragma once

#include "config/ThemeInfo.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class ScrollUIAutoActive;
class TextLocalization;

/// One theme of the grid. A tap applies it if it is owned, and previews it if not.
class ThemeItem : public Component {
public:
    /// The lock badge, and its place.
    Prefab preThemeUnlock;
    Ref<Node> rectUnlock;
    Ref<ScrollUIAutoActive> autoActive;
    Ref<Image> imageBakcground;
    /// The two marks of the theme in use.
    Ref<Node> imageCurrent;
    Ref<Node> imageSelect;
    /// Carries the price.
    Ref<Node> imageButton;
    Ref<TextLocalization> textName;
    Ref<Text> textPrice;

    void Init(const ThemeInfo& theme, bool current, bool unlock, SpritePtr background);
    void OnClickButton() { isUnlock ? ChangeTheme() : ShowPreview(); }

private:
    void GenerateUI();
    void ChangeTheme();
    void ShowPreview();

    ThemeInfo themeInfo;
    bool isCurrent = false;
    bool isUnlock = false;
    SpritePtr spriteBackground;
};

}  // namespace Quillmoor
