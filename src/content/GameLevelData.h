#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "rules/Word.h"

namespace Quillmoor {

struct LanguageInfo;

/// The meanings of a word as one part of speech.
struct MeaningGroup {
    std::optional<std::string> PartOfSpeech;
    std::vector<std::string> MeaningList;

    static void Fields(auto& self, auto field) {
        field("PartOfSpeech", self.PartOfSpeech);
        field("MeaningList", self.MeaningList);
    }
};

/// An entry of the meanings dictionary. A word may have several.
struct MeaningEntry {
    /// In lower case.
    std::string Word;
    std::vector<MeaningGroup> PartOfSpeechMeanings;

    static void Fields(auto& self, auto field) {
        field("Word", self.Word);
        field("PartOfSpeechMeanings", self.PartOfSpeechMeanings);
    }
};

/// A word's numbered meaning lines, ready to be shown.
struct WordMean {
    std::string word;
    std::vector<std::string> means;
};

/// By level index, each level's words.
using LevelWords = std::vector<std::vector<Word>>;
using Meanings = std::vector<MeaningEntry>;
/// In lower case.
using BonusWords = std::unordered_set<std::string>;

/// The levels and the dictionaries of one language. A tip is a level's clue, and the name of its picture.
struct GameLevelData {
    std::vector<std::string> tips;
    LevelWords levelWords;
    std::vector<std::string> bibleTips;
    std::vector<std::string> bibleTexts;
    LevelWords bibleWords;
    std::optional<Meanings> wordMeans = Meanings();
    std::optional<BonusWords> bonusWords;

    /// Whether there is a level for every place in the language's chapters.
    bool Covers(const LanguageInfo& language) const;
    WordMean GetWordMean(std::string_view word) const;
};

}  // namespace Quillmoor
