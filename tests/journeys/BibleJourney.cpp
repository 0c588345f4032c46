/*
 * Plays the mode in which the words found on the board fill blanks in a verse. The tests enter a
 * level through the menu, or put another verse into the running level, and then compare the places
 * that tiles fly to with the laid-out letters of the text. They also check that a win leads to the
 * next verse and that a found word ends up with its final look.
 */
#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "engine/text/ShapedText.h"
#include "journeys/LevelJourney.h"
#include "play/panel/BibleTextArea.h"
#include "play/panel/BibleTextTips.h"
#include "play/panel/BibleToolTips.h"
#include "play/panel/CanvasGameText.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

struct Bible : LevelJourney {
    static CanvasGameText& host() { return *CanvasGameText::Instance; }
    static BibleTextArea& area() { return *host().node().GetInChildren<BibleTextArea>(); }
    static BibleToolTips& blank(int no) { return *area().node().GetAllInChildren<BibleToolTips>().at(no); }

    void EnterVerse() {
        LaunchAsVeteran(20);
        Tap("ButtonBible");
        Settle();
    }

    // Changes only the verse and its blanks; the board keeps the words of the level that was
    // entered, so the two can be made to disagree.
    void Replace(const std::string& verse, const std::vector<Word>& words) {
        host().ClearCompleteTextNow();
        Do("wait 0.02");
        host().SetBibleText(verse, words);
    }

    /// The letters that tiles fly to stand exactly on hidden letters of the verse, which spell the word.
    static void ExpectBlankOver(const Word& word) {
        Text& verse = *area().text;
        const StyledText shown = StyledText::Parse(verse.text);
        const std::vector<Rect>& boxes = verse.Layout().characters;
        std::vector<Vec2> targets;
        EXPECT_EQ(host().GetCharPositionAndScale(word.no, targets), verse.Layout().fontSize);
        std::u16string covered;
        for (const Vec2 target : targets) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const bool isHere = Distance(boxes[i].Center(), verse.node().WorldToLocal(target)) < 0.5f;
                // Hidden letters are those whose colour has an alpha of 0. A target that misses
                // them adds nothing, so the spelling below comes out short and the check fails.
                if (isHere && shown.styles[i].color && shown.styles[i].color->a == 0) covered += shown.letters[i];
            }
        }
        EXPECT_EQ(ToUtf8(covered), ToUtf8(word.word));
    }
};

struct BibleIn : Bible, testing::WithParamInterface<const char*> {};
// The language also serves as the name of the test, which must therefore stay a plain word.
INSTANTIATE_TEST_SUITE_P(, BibleIn, testing::Values("English", "Spanish"), [](const auto& info) { return info.param; });

TEST_P(BibleIn, ALevelIsWonAndLeadsToTheNextVerse) {
    options.device.language = GetParam();
    EnterVerse();
    EXPECT_THAT(area().text->text, testing::HasSubstr(options.device.language == "English" ? "rejoice" : "Jehová"));
    ExpectTidyScreen();
    Do("play 1; wait 1");
    ExpectTidyScreen();
    EXPECT_FALSE(Sees("TextVerse"));
    Tap("ButtonNext");
    Settle();
    EXPECT_EQ(State()["mode"], "Bible");
    EXPECT_EQ(State()["level"], 1);
    // The normal mode's frontier stays where the launch put it: a win in this mode moves only its
    // own.
    EXPECT_EQ(ControlMain::Instance->GetUnlock(GameMode::Normal), 20);
}

TEST_F(Bible, EveryBlankCoversItsWordAlsoWhenTheVerseShrinks) {
    options.device.adverts = AdvertsMode::Demo;
    EnterVerse();
    const ControlMain& main = *ControlMain::Instance;
    int shrunk = 0;
    for (std::size_t verse = 0; verse < main.GetBibleText().size(); ++verse) {
        Replace(main.GetBibleText()[verse], main.GetBibleLevelWords()[verse]);
        for (const Word& word : main.GetBibleLevelWords()[verse]) ExpectBlankOver(word);
        EXPECT_FALSE(area().text->Layout().overflows) << verse;
        EXPECT_LE(area().text->node().Size().y, 350.01f - ControlAds::BannerHeight());
        shrunk += area().text->Layout().fontSize < area().text->format.fontSize;
    }
    // Without at least one verse set below its normal font size, the loop would never have tried
    // the case that the test is about.
    EXPECT_GT(shrunk, 0);

    const std::vector<Word> awkward{{u"Él", 0}, {u"color", 1}, {u"día", 2}};
    // The verse holds "color" inside "colores" as well, and "día" inside "mediodía" and three
    // times by itself. The blanks must still spell their words. The two checks after the loop
    // expect É to count as a capital and í as a small letter.
    Replace("Él dio colores al mediodía, y color al día, día a día.", awkward);
    for (const Word& word : awkward) ExpectBlankOver(word);
    EXPECT_FALSE(host().IsLowerLetter(0, 0));
    EXPECT_TRUE(host().IsLowerLetter(2, 1));
}

TEST_F(Bible, AWordThatItsVerseLacksDoesNotBlockTheWin) {
    EnterVerse();
    const std::vector<Word> words = ControlMain::Instance->CurrentWords();
    // None of the level's words fits into this verse, yet the hint and the win must go through.
    Replace("So", words);
    TapItem("Hint");
    Do("play 1");
    EXPECT_EQ(State()["unlock"], 1);
}

TEST_F(Bible, AFoundWordKeepsItsLookWhateverWasStillUnderWay) {
    EnterVerse();
    Replace("Jesus wept.", {{u"wept", 0}});
    host().ShowCanRemove(0);
    Do("wait 0.3");
    EXPECT_EQ(blank(0).imageCanRemove->color, blank(0).tipsColor);
    EXPECT_TRUE(blank(0).button->interactable);

    // The three calls follow one another with no time in between, so their animations overlap.
    // Whatever order they end in, the blank must finish hidden and its letters in the complete
    // colour.
    area().ShowHintLetter(0);
    host().ShowButton(0, true);
    host().ShowCanRemove(0);
    Do("wait 2");
    EXPECT_EQ(blank(0).imageCanRemove->color, blank(0).hideColor);
    EXPECT_EQ(blank(0).imageLengthGroup->alpha, 0);
    for (const auto* letter : blank(0).node().GetAllInChildren<BibleTextTips>()) {
        EXPECT_EQ(letter->text->color, letter->completeColor);
    }
}

}  // namespace
}  // namespace Quillmoor
