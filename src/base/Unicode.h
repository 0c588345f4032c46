#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere but on the board, where a letter is one 16-bit unit. Broken input becomes U+FFFD.
namespace Quillmoor {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t letter);

/// Case changes one code point at a time, so that a word keeps its number of tiles.
std::u16string ToUpper(std::u16string_view text);
std::u16string ToLower(std::u16string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The length in 16-bit units: the number of tiles that a word takes.
int LetterCount(std::string_view utf8);

}  // namespace Quillmoor
