#pragma once

#include <string>
#include <vector>

/// Switching a text between a localized and a literal caption.
namespace Quillmoor {

class Text;

/// From now on the text follows the language.
void ShowKey(Text& text, std::string_view key, std::vector<std::string> inserts = {});
/// From now on the text no longer follows the language.
void ShowLiteral(Text& text, std::string_view literal);

}  // namespace Quillmoor
