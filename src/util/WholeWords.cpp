/*
 * Finds whole words with a regular expression over UTF-16 text, so the starts it collects can be
 * used directly as positions for finding and replacing.
 */
#include "util/WholeWords.h"

#include <vector>

#include <unicode/regex.h>

#include "base/Strings.h"
#include "base/Unicode.h"

namespace Quillmoor::ExtensionMethods {
namespace {

std::vector<int> Occurrences(std::u16string_view text, std::string_view word) {
    // An empty word would otherwise match between characters that are not letters.
    if (word.empty()) return {};
    // Everything between \Q and \E is literal, except for \E itself.
    const std::string pattern = R"((?<!\w)\Q)" + ReplaceAll(word, R"(\E)", R"(\E\\E\Q)") + R"(\E(?!\w))";
    // The matcher refers to this string without copying it, so it has to outlive the search.
    const icu::UnicodeString subject(text.data(), static_cast<int>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher matcher(icu::UnicodeString::fromUTF8(pattern), subject, 0, status);

    std::vector<int> starts;
    while (matcher.find(status)) starts.push_back(matcher.start(status));
    // A failed status makes find answer false, which ends the search.
    return starts;
}

}  // namespace

std::optional<int> FindWord(std::string_view str, std::string_view word) {
    const std::vector<int> starts = Occurrences(ToUtf16(str), word);
    if (starts.empty()) return {};
    return starts.front();
}

std::string ReplaceWord(std::string_view str, std::string_view oldWord, std::string_view newWord, int count) {
    std::u16string text = ToUtf16(str);
    std::vector<int> starts = Occurrences(text, oldWord);
    // Zero leaves the text as it was, and a count beyond the number of matches replaces them all.
    if (count >= 0 && count < std::ssize(starts)) starts.resize(count);
    // From the end, so that the earlier positions stay true.
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        text.replace(*start, LetterCount(oldWord), ToUtf16(newWord));
    }
    return ToUtf8(text);
}

}  // namespace Quillmoor::ExtensionMethods
