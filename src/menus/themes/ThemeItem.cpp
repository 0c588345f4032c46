/*
 * Fills one cell of the theme grid from the state given to Init, which also decides whether a tap
 * changes the theme or opens its preview.
 */
#include "menus/themes/ThemeItem.h"

#include "menus/themes/CanvasTheme.h"
#include "services/ControlTheme.h"
#include "services/TextLocalization.h"
#include "shell/ControlMain.h"
#include "ui/widgets/ScrollUIAutoActive.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

void ThemeItem::Init(const ThemeInfo& theme, bool current, bool unlock, SpritePtr background) {
    themeInfo = theme;
    isCurrent = current;
    isUnlock = unlock;
    spriteBackground = std::move(background);
    autoActive->Init(PlatformUtility::CanvasSize().y, 0);
    // Reads the fields assigned above, so it has to come after them.
    GenerateUI();
}

void ThemeItem::GenerateUI() {
    imageCurrent->SetActive(isCurrent);
    imageSelect->SetActive(isCurrent);
    // The price button and the lock badge go together: both appear only while the theme is still
    // locked.
    imageButton->SetActive(!isUnlock);
    if (!isUnlock) preThemeUnlock.Instantiate(*rectUnlock);
    imageBakcground->sprite = spriteBackground;
    textName->SetKey(themeInfo.themeName);
    textPrice->text = std::to_string(themeInfo.themePrice);
}

void ThemeItem::ChangeTheme() {
    ControlTheme::Instance->ChangeTheme(themeInfo, false);
    ControlMain::Instance->CanvasBack();
}

void ThemeItem::ShowPreview() {
    CanvasTheme::Instance->ShowPreview(themeInfo);
}

}  // namespace Quillmoor
