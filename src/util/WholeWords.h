#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finding a word where no other letter or digit touches it. Words are matched literally, case included.
/// Positions count 16-bit units, as a text's characters do.
namespace Quillmoor::ExtensionMethods {

std::optional<int> FindWord(std::string_view str, std::string_view word);

/// 0 when there is none.
inline int IndexOfWord(std::string_view str, std::string_view word) {
    return FindWord(str, word).value_or(0);
}

/// Replaces the first `count` occurrences, or all of them when it is negative.
std::string ReplaceWord(std::string_view str, std::string_view oldWord, std::string_view newWord, int count = -1);

}  // namespace Quillmoor::ExtensionMethods
