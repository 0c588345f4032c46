/*
 * Looks a key up in the current language, puts the inserts in and writes the result to the node's
 * text. Both setters and Start go through RefreshText.
 */
#include "services/TextLocalization.h"

#include "base/Strings.h"
#include "engine/ui/Text.h"
#include "services/ControlLocalization.h"
#include "services/LocalizationManager.h"

namespace Quillmoor {

void TextLocalization::SetKey(std::string_view newKey) {
    key = newKey;
    RefreshText();
}

void TextLocalization::SetInsertStrings(std::vector<std::string> strings) {
    insertStrings = std::move(strings);
    RefreshText();
}

void TextLocalization::RefreshText() {
    // While disabled, a new key or new inserts are stored but not shown until a later refresh.
    if (IsEnabled()) GameText().text = FormatList(LocalizationManager::Instance().GetText(key), insertStrings);
}

Text& TextLocalization::GameText() {
    return node().GetOrAdd<Text>();
}

void TextLocalization::Start() {
    if (ControlLocalization::Instance) ControlLocalization::Instance->RegisterText(*this);
    RefreshText();
}

void TextLocalization::OnDestroy() {
    if (ControlLocalization::Instance) ControlLocalization::Instance->CancelRegisterText(*this);
}

}  // namespace Quillmoor
