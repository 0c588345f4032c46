/*
 * Covers the way from enciphered level text to the lists the game plays with, and back. The cipher
 * yields lines, and the parsers split each into words, a tip and, for the Bible levels, a passage.
 * A line that does not fit is logged and skipped, so lists that belong together keep the same
 * length. The dictionaries are parsed separately and replace the stored ones only when the whole
 * input is sound.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/Disk.h"
#include "content/LevelDataParse.h"
#include "content/SafetyUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "util/Base64.h"

namespace Quillmoor {
namespace {

using namespace LevelDataParse;
using testing::ElementsAre;

// Compares the cipher with an independent program, so a mistake made alike in Encrypt and Decrypt
// cannot go unnoticed. It needs openssl on the path.
TEST(Cipher, AgreesWithTheOpensslProgram) {
    const TempFolder folder;
    const std::string plain = "CAT;DOG---farm\nたいよう;ÉTÉ---sea";
    Disk::Write(folder / "plain", plain);
    // The same sixteen bytes serve as key and as initial vector.
    const std::string command = fmt::format("openssl enc -aes-128-cbc -K {0} -iv {0} -in '{1}' -out '{2}'",
                                            "5100750069006c006c006d006f007200", folder / "plain", folder / "cipher");
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string bytes = Disk::Read(folder / "cipher").value();
    // On top of AES the format swaps the first byte with the last but one, before Base64 is
    // applied.
    std::swap(bytes.front(), bytes[bytes.size() - 2]);

    EXPECT_EQ(SafetyUtils::Decrypt(ToBase64(bytes) + "\n", "Quillmor"), plain);
    EXPECT_EQ(SafetyUtils::Encrypt(plain, "Quillmor"), ToBase64(bytes));
}

TEST(Cipher, UndoesItselfAtEveryLength) {
    // Lengths 0 to 49 include 0, 16, 32 and 48, where the padding fills a whole extra block.
    for (std::string text; text.size() < 50; text += 'x') {
        EXPECT_EQ(SafetyUtils::Decrypt(SafetyUtils::Encrypt(text, "abcdefgh"), "abcdefgh"), text);
    }
}

TEST(Cipher, LogsAFailureAndAnswersNothing) {
    const LogCapture log;
    const std::string sound = SafetyUtils::Encrypt("some levels", "abcdefgh");
    // The damage reaches different stages: text that is not Base64, a single byte where a block is
    // needed, and sound Base64 whose length no longer fits the blocks.
    const std::string damaged[] = {"", "not Base64!", "====", "QQ==", "QQ=A", sound.substr(1), "AAAA" + sound};
    for (const std::string& text : damaged) EXPECT_EQ(SafetyUtils::Decrypt(text, "abcdefgh"), "") << text;
    EXPECT_EQ(SafetyUtils::Decrypt(sound, "hgfedcba"), "");
    // One failure for each damaged text and one for the wrong password. The short password is
    // tried after this count.
    EXPECT_EQ(log.Count("Cannot decipher"), std::ssize(damaged) + 1);
    EXPECT_EQ(SafetyUtils::Encrypt("some levels", "short"), "");
}

TEST(NormalLevels, NumberTheirWordsWithoutGapsHoweverLinesEnd) {
    const LevelWords expected{{{u"CAT", 0}, {u"DOG", 1}, {u"cat", 2}}, {{u"FISH", 0}}};
    for (const std::string end : {"\n", "\r", "\r\n", "\n\n"}) {
        GameLevelData data{.tips = {"stale"}};
        // Empty and repeated words are dropped before numbering, which gives CAT 0, DOG 1 and cat
        // 2; case makes a different word. The stale tip must go, and blank lines make no levels.
        EXPECT_TRUE(WordsStringParse("CAT;;DOG;CAT;cat---farm" + end + "FISH---sea" + end, data.tips, data.levelWords,
                                     false, false, false));
        EXPECT_THAT(data.tips, ElementsAre("farm", "sea"));
        EXPECT_EQ(data.levelWords, expected);
    }
}

TEST(NormalLevels, AreWrittenInBothFormsAndReadBack) {
    const std::vector<std::string> tips{"farm", "sea"};
    const LevelWords words{{{u"CAT", 1}, {u"DOG", 0}}, {{u"FISH", 0}}};
    EXPECT_EQ(ConvertToText(tips, words, false, false), "CAT;DOG---farm\nFISH---sea");
    // The numbered form writes each word's own number in front of it but keeps the order of the
    // list.
    EXPECT_EQ(ConvertToText(tips, words, false, true), "1_CAT;0_DOG---farm\n0_FISH---sea");

    GameLevelData data;
    const std::string enciphered = ConvertToText(tips, words, true, true);
    WordsStringParse(enciphered, data.tips, data.levelWords, true, true, true);
    EXPECT_EQ(data.levelWords, words);
    // With the last flag off, the written numbers are read past and the words are numbered by
    // position, so CAT changes from 1 to 0.
    WordsStringParse(enciphered, data.tips, data.levelWords, true, true, false);
    EXPECT_THAT(data.levelWords.at(0), ElementsAre(Word{u"CAT", 0}, Word{u"DOG", 1}));
}

TEST(NormalLevels, MalformedLinesAreLoggedAndSkipped) {
    const LogCapture log;
    GameLevelData data;
    EXPECT_FALSE(
        WordsStringParse("0_A\n;---a\nx_B---b\nC---c\n0_D---d", data.tips, data.levelWords, false, true, true));
    EXPECT_THAT(data.tips, ElementsAre("d"));
    EXPECT_EQ(log.Problems().size(), 4);
}

TEST(BibleLevels, KeepTheirThreeListsInStep) {
    const LogCapture log;
    GameLevelData data;
    const auto parse = [&](std::string_view text) {
        return BibleTextParse(text, data.bibleTips, data.bibleTexts, data.bibleWords, false);
    };
    // The line with only two parts is left out of all three lists, so an index still means the
    // same level in each. The blank line is no error.
    EXPECT_FALSE(parse("garden---A garden; in the east---garden;east;garden;\r\n\r\nno---words\nsea---The sea---sea"));
    // Empty text counts as success and leaves the earlier lists alone.
    EXPECT_TRUE(parse(""));
    EXPECT_THAT(data.bibleTips, ElementsAre("garden", "sea"));
    EXPECT_THAT(data.bibleTexts, ElementsAre("A garden; in the east", "The sea"));
    EXPECT_EQ(data.bibleWords, (LevelWords{{{u"garden", 0}, {u"east", 1}}, {{u"sea", 0}}}));
    EXPECT_EQ(log.Problems().size(), 1);
}

TEST(Dictionaries, AreStoredOnlyWhenSoundAndNotCancelled) {
    GameLevelData data;
    MeansParse(R"([{"Word":"bank","PartOfSpeechMeanings":[{"PartOfSpeech":"","MeaningList":["a",""]},)"
               R"({"MeaningList":["b"]}]},{"Word":"bank"}])",
               data.wordMeans);
    BonusWordParse("cat\r\nété\r\n\r\ncat", data.bonusWords);

    const CancellationToken cancelled;
    cancelled.Cancel();
    // "[]" is valid and would empty the dictionary if the cancelled token were ignored.
    MeansParse("[]", data.wordMeans, cancelled);
    for (const char* unsound : {"", "{}", "[{"}) MeansParse(unsound, data.wordMeans);
    BonusWordParse("dog", data.bonusWords, cancelled);

    ASSERT_EQ(data.wordMeans->size(), 2);
    const auto& groups = data.wordMeans->front().PartOfSpeechMeanings;
    EXPECT_EQ(groups.at(0).PartOfSpeech, "");
    EXPECT_THAT(groups.at(0).MeaningList, ElementsAre("a", ""));
    // A missing part of speech stays distinct from an empty one.
    EXPECT_FALSE(groups.at(1).PartOfSpeech);
    EXPECT_EQ(data.bonusWords, (BonusWords{"cat", "été"}));
}

}  // namespace
}  // namespace Quillmoor
