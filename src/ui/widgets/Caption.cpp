/*
 * Gives a text its caption by key or as a literal, and switches its localization component to
 * match.
 */
#include "ui/widgets/Caption.h"

#include "engine/ui/Text.h"
#include "services/TextLocalization.h"

namespace Quillmoor {

void ShowKey(Text& text, std::string_view key, std::vector<std::string> inserts) {
    auto& localization = text.node().GetOrAdd<TextLocalization>();
    localization.SetEnabled(true);
    // Set before the key, so that SetKey already finds the new inserts.
    localization.insertStrings = std::move(inserts);
    localization.SetKey(std::string(key));
}

void ShowLiteral(Text& text, std::string_view literal) {
    // A text without the component is left without one.
    if (auto* localization = text.node().Get<TextLocalization>()) localization->SetEnabled(false);
    text.text = literal;
}

}  // namespace Quillmoor
