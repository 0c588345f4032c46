/*
 * Turns level lists from bytes into parallel lists of tips and words and back, and loads the
 * dictionaries. Level text is deciphered if asked, cut into lines, then fields, then words. These
 * pieces are views, so the text they came from must outlive the parsing. A malformed word empties
 * its word list, which makes the line parser refuse the level and the list parser skip it. The
 * dictionary loaders build a local result and hand it over only if the job was not cancelled.
 */
#include "content/LevelDataParse.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "content/SafetyUtils.h"
#include "util/Json.h"

namespace Quillmoor::LevelDataParse {
namespace {

constexpr std::string_view fieldSeparator = "---";

std::vector<std::string_view> Pieces(std::string_view text, std::string_view separator) {
    return Split(text, separator, EmptyPieces::Drop);
}

/// The lines that are not empty, whichever way they end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The last line may have no ending, so both cuts are capped at what is left. "A\r\nB"
        // gives "A", then an empty line between the two end characters, which is dropped, then
        // "B".
        const auto length = std::min(text.find_first_of("\r\n"), text.size());
        if (length > 0) lines.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

std::string PlainText(std::string_view bytes, bool decrypt) {
    // Empty bytes bypass the cipher, which would log them as a failure.
    return decrypt && !bytes.empty() ? SafetyUtils::Decrypt(bytes, SafetyUtils::SecretKey) : std::string(bytes);
}

/// None when one of them is malformed.
std::vector<Word> ParseWords(std::string_view field, bool editor, bool readIndex) {
    std::vector<Word> words;
    for (std::string_view text : Pieces(field, ";")) {
        // The position counts the words kept so far, so a repeat leaves no gap: "CAT;CAT;DOG"
        // gives CAT 0 and DOG 1.
        std::optional<int> no = static_cast<int>(words.size());
        if (editor) {
            const auto parts = Pieces(text, "_");
            // The number must parse even without `readIndex`. With it, this check is what
            // guarantees that `no` holds a value when it is read below.
            if (parts.size() < 2 || !ParseInt(parts[0])) return {};
            if (readIndex) no = ParseInt(parts[0]);
            text = parts[1];
        }
        Word word{ToUtf16(text), *no};
        if (std::ranges::find(words, word.word, &Word::word) == words.end()) words.push_back(std::move(word));
    }
    return words;
}

bool Skip(std::string_view line) {
    Log::Warning("Skipping a malformed level: {}", line);
    return false;
}

}  // namespace

std::optional<Level> ParseNormalLine(std::string_view line, bool editor, bool readIndex) {
    // Empty pieces are dropped, so "---farm" has one field and is refused.
    const auto fields = Pieces(line, fieldSeparator);
    if (fields.size() < 2) return {};
    Level level{.tip = std::string(fields[1]), .words = ParseWords(fields[0], editor, readIndex)};
    if (level.words.empty()) return {};
    return level;
}

std::optional<Level> ParseBibleLine(std::string_view line) {
    const auto fields = Pieces(line, fieldSeparator);
    if (fields.size() < 3) return {};
    // `BibleTextParse` splits at "\n" alone, so a "\r\n" ending would otherwise leave its "\r" as
    // part of the last word.
    Level level{std::string(fields[0]), std::string(fields[1]),
                ParseWords(ReplaceAll(fields[2], "\r", ""), false, false)};
    if (level.words.empty()) return {};
    return level;
}

bool WordsStringParse(std::string_view bytes, std::vector<std::string>& tips, LevelWords& levelWords, bool decrypt,
                      bool editor, bool readIndex) {
    tips.clear();
    levelWords.clear();
    bool isWhole = true;
    const std::string text = PlainText(bytes, decrypt);
    for (const std::string_view line : Lines(text)) {
        if (auto level = ParseNormalLine(line, editor, readIndex)) {
            tips.push_back(std::move(level->tip));
            levelWords.push_back(std::move(level->words));
        } else {
            // `Skip` answers false, and nothing sets the flag back, so one bad line marks the
            // whole list.
            isWhole = Skip(line);
        }
    }
    return isWhole;
}

bool BibleTextParse(std::string_view bytes, std::vector<std::string>& tips, std::vector<std::string>& texts,
                    LevelWords& levelWords, bool decrypt) {
    if (bytes.empty()) return true;
    tips.clear();
    texts.clear();
    levelWords.clear();
    bool isWhole = true;
    const std::string text = PlainText(bytes, decrypt);
    // A blank line of a "\r\n" text arrives here as a lone "\r" and is passed over without a
    // warning.
    for (const std::string_view line : Pieces(text, "\n")) {
        if (auto level = ParseBibleLine(line)) {
            tips.push_back(std::move(level->tip));
            texts.push_back(std::move(level->verse));
            levelWords.push_back(std::move(level->words));
        } else if (line != "\r") {
            isWhole = Skip(line);
        }
    }
    return isWhole;
}

std::string ConvertToText(const std::vector<std::string>& tips, const LevelWords& levelWords, bool encrypt,
                          bool writeIndex) {
    std::vector<std::string> lines;
    for (const std::string& tip : tips) {
        std::vector<std::string> words;
        // Each tip adds one line, so the number of lines is the index of the current tip. `at`
        // throws when there are fewer word lists than tips.
        for (const auto& [word, no] : levelWords.at(lines.size())) {
            words.push_back(writeIndex ? fmt::format("{}_{}", no, ToUtf8(word)) : ToUtf8(word));
        }
        lines.push_back(fmt::format("{}{}{}", Join(words, ";"), fieldSeparator, tip));
    }
    const std::string text = Join(lines, "\n");
    return encrypt ? SafetyUtils::Encrypt(text, SafetyUtils::SecretKey) : text;
}

void MeansParse(std::string_view bytes, std::optional<Meanings>& means, const CancellationToken& token) {
    auto parsed = FromJsonText<Meanings>(bytes);
    if (parsed && !token.IsCancelled()) means = std::move(parsed);
}

void BonusWordParse(std::string_view bytes, std::optional<BonusWords>& bonusWords, const CancellationToken& token) {
    const auto lines = Lines(bytes);
    BonusWords words(lines.size());
    for (const std::string_view line : lines) {
        if (token.IsCancelled()) break;
        words.emplace(line);
    }
    // Asked again because the loop may have stopped early, and a partial set must not replace the
    // old one.
    if (!token.IsCancelled()) bonusWords = std::move(words);
}

}  // namespace Quillmoor::LevelDataParse
