#pragma once

#include <string_view>

#include "base/Cancellation.h"
#include "content/GameLevelData.h"

/// Reads and writes the level lists and the dictionaries. Safe on any thread.
///
/// A normal level is the line "CAT;DOG---farm", or "0_CAT;1_DOG---farm" in the editor's form.
/// A Bible level is the line "tip---the verse---WORD;WORD".
namespace Quillmoor::LevelDataParse {

struct Level {
    std::string tip;
    /// Empty for a normal level.
    std::string verse;
    std::vector<Word> words;
};

/// Nothing when a field is missing, or a word is not in the form asked for. A repeated word is left out.
/// With `readIndex`, the editor's numbers replace the words' positions.
std::optional<Level> ParseNormalLine(std::string_view line, bool editor, bool readIndex);
std::optional<Level> ParseBibleLine(std::string_view line);

/// Replaces both lists. A malformed line is logged and skipped, and makes the answer false.
bool WordsStringParse(std::string_view bytes, std::vector<std::string>& tips, LevelWords& levelWords, bool decrypt,
                      bool editor, bool readIndex);
/// The same, except that no bytes at all leave the lists as they are.
bool BibleTextParse(std::string_view bytes, std::vector<std::string>& tips, std::vector<std::string>& texts,
                    LevelWords& levelWords, bool decrypt);

/// The text of a normal level list; `writeIndex` gives the editor's form.
std::string ConvertToText(const std::vector<std::string>& tips, const LevelWords& levelWords, bool encrypt,
                          bool writeIndex);

/// Leaves `means` alone when the bytes are no dictionary, or the job was cancelled.
void MeansParse(std::string_view bytes, std::optional<Meanings>& means, const CancellationToken& token = {});
/// Leaves `bonusWords` alone when the job was cancelled.
void BonusWordParse(std::string_view bytes, std::optional<BonusWords>& bonusWords, const CancellationToken& token = {});

}  // namespace Quillmoor::LevelDataParse
