/*
 * Fills one row of the language list and passes its tap on. The tap doesn't mark the row;
 * PopBoxLanguage does that when the change of language is reported.
 */
#include "menus/dialogs/app/LanguageButton.h"

#include "base/Unicode.h"
#include "services/ControlLocalization.h"
#include "services/ControlSound.h"
#include "services/ImageTheme.h"
#include "ui/widgets/ScrollUIAutoActive.h"

namespace Quillmoor {

void LanguageButton::Init(const LanguageInfo& info, const Node& plane, SpritePtr flag) {
    language = info.language;
    autoActive->Init(plane.Size().y, plane.WorldPosition().y);
    textLanguage->text = ToUpper(info.localName);
    imageFlag->sprite = std::move(flag);
}

LanguageButton& LanguageButton::SetCurrent(bool current) {
    // The face is swapped only when the state really changes: false picks sprite 0, true sprite 1.
    // A new row starts as not current.
    if (std::exchange(isCurrent, current) != current) imageButton->SetImageSprite(sprites[current]);
    return *this;
}

void LanguageButton::OnClick() {
    ControlSound::Instance->PlayClick();
    ControlLocalization::Instance->ChangeLanguage(language);
}

}  // namespace Quillmoor
