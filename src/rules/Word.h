#pragma once

#include <string>
#include <vector>

namespace Quillmoor {

/// One word of a level. The numbers of a level run from 0 without gaps, in the order of its line.
struct Word {
    std::u16string word;
    int no = 0;

    int Length() const { return static_cast<int>(word.size()); }
    bool operator==(const Word&) const = default;
};

inline int CountLetters(const std::vector<Word>& words) {
    int letters = 0;
    for (const Word& word : words) letters += word.Length();
    return letters;
}

}  // namespace Quillmoor
