/*
 * Checks that a language has enough levels and builds the numbered meaning lines of a word. The
 * groups of all matching entries are collected first, split by whether they name a part of speech,
 * and each half is then sorted and written to the same list.
 */
#include "content/GameLevelData.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "config/LanguageInfo.h"

namespace Quillmoor {
namespace {

using Groups = std::vector<const MeaningGroup*>;

/// From the most meanings to the fewest. Ties end up in an order of this procedure's own, which players see.
void SortPOSMList(Groups& groups) {
    // Each pass leaves the smallest remaining group at i. Groups A, B and C with 1, 1 and 2
    // meanings become C, B, A, so the tie is reversed.
    for (auto i = std::ssize(groups) - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) {
            if (groups[j]->MeaningList.size() < groups[i]->MeaningList.size()) std::swap(groups[j], groups[i]);
        }
    }
}

void AddLines(Groups groups, std::vector<std::string>& lines) {
    SortPOSMList(groups);
    for (const MeaningGroup* group : groups) {
        const std::string partOfSpeech = group->PartOfSpeech.value_or("");
        for (const std::string& meaning : group->MeaningList) {
            if (meaning.empty()) continue;
            // Numbering follows the lines already written, so it runs on from the labelled groups
            // to the unlabelled ones, and empty meanings use up no number.
            lines.push_back(fmt::format("{}.{}{}", lines.size() + 1,
                                        partOfSpeech.empty() ? "" : "(" + partOfSpeech + ")",
                                        ReplaceAll(ReplaceAll(meaning, "<strong>", "<b>"), "</strong>", "</b>")));
        }
    }
}

}  // namespace

bool GameLevelData::Covers(const LanguageInfo& language) const {
    // Three chapters, for example, need at least 30 levels.
    return std::ssize(levelWords) >= language.chapter * LanguageInfo::levelsPerChapter &&
           std::ssize(bibleWords) >= language.bibleChapter * LanguageInfo::levelsPerChapter;
}

WordMean GameLevelData::GetWordMean(std::string_view word) const {
    // Without a dictionary the word keeps its case and gets one empty line; a word that is merely
    // not found gets no lines.
    if (!wordMeans) return {std::string(word), {""}};
    WordMean result{ToLower(word)};
    Groups labelled, unlabelled;
    for (const MeaningEntry& entry : *wordMeans) {
        if (entry.Word != result.word) continue;
        for (const MeaningGroup& group : entry.PartOfSpeechMeanings)
            (group.PartOfSpeech ? labelled : unlabelled).push_back(&group);
    }
    AddLines(std::move(labelled), result.means);
    AddLines(std::move(unlabelled), result.means);
    return result;
}

}  // namespace Quillmoor
