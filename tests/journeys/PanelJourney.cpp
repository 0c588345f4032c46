/*
 * Checks the panel that shows the words to be found as labels on a picture, together with the
 * swipe bubble and the enlarged picture preview. Some tests play the reef level as it is; others
 * use Replace to give the panel words of their own and then call its methods directly. Most checks
 * sample an animation at two moments, one just before and one just after a change, so they depend
 * on its timing.
 */
#include "journeys/LevelJourney.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/ImageSelect.h"
#include "play/panel/PictureArea.h"
#include "play/panel/PictureTextLetter.h"
#include "play/panel/PictureWordButton.h"
#include "playtest/Sight.h"
#include "shell/ControlInput.h"

namespace Quillmoor {
namespace {

struct PicturePanel : LevelJourney {
    static CanvasGameText& host() { return *CanvasGameText::Instance; }
    // Looked up on each call, because Replace puts another panel in place of the one before.
    static PictureArea& area() { return *host().GetPictureAreaTransform()->Get<PictureArea>(); }
    static PictureWordButton& word(int no) { return *area().node().GetAllInChildren<PictureWordButton>().at(no); }

    /// Puts a panel with these words in the level's place.
    void Replace(const std::vector<Word>& words) {
        host().ClearCompleteTextNow();
        // Lets frames run between clearing the old panel and filling the new one.
        Do("wait 0.1");
        host().SetPictureText(words);
    }

    static int LettersShown(int no) {
        const auto letters = word(no).node().GetAllInChildren<PictureTextLetter>();
        // Counts only letters that are fully opaque, so one that is still fading in does not count
        // yet.
        return std::ranges::count(letters, 1.0f, [](auto* letter) { return letter->text->color.a; });
    }
};

TEST_F(PicturePanel, AFoundWordIsStampedAndThenSpelledAndCounted) {
    EnterReef(stacked);
    EXPECT_TRUE(Sees("0/4"));
    Do("swipe ORCA; wait 1.4");
    // After 1.4 s only the stamp shows. After 2.8 s it has given way to the four letters, and the
    // counter has moved on.
    EXPECT_EQ(word(0).bodyGroup->alpha, 1);
    EXPECT_EQ(word(0).wordGroup->alpha, 0);
    Do("wait 1.4");
    EXPECT_EQ(word(0).bodyGroup->alpha, 0);
    EXPECT_EQ(LettersShown(0), 4);
    EXPECT_TRUE(Sees("1/4"));
    EXPECT_FALSE(host().IsAllButtonShowComplete());
    ExpectTidyScreen();
}

TEST_F(PicturePanel, TheWinWaitsForTheLastRevealOnlyIfThatIsAnimated) {
    EnterReef(stacked);
    Replace({{u"ORCA", 0}, {u"CORAL", 1}});
    host().ShowButton(0, false);
    host().ShowButton(1, true);
    // The animated reveal takes between 2.85 and 3 s. The one without animation is complete at
    // once, as the second half shows.
    Do("wait 2.85");
    EXPECT_FALSE(host().IsAllButtonShowComplete());
    Do("wait 0.15");
    EXPECT_TRUE(host().IsAllButtonShowComplete());

    Replace({{u"ORCA", 0}});
    host().ShowButton(0, false);
    EXPECT_TRUE(host().IsAllButtonShowComplete());
}

TEST_F(PicturePanel, WordsThatThePictureLacksGetPlacesOfTheirOwnOnIt) {
    EnterReef(stacked);
    Replace({{u"EXTRAORDINARILY", 0}, {u"NOT", 1}, {u"HERE", 2}, {u"AT", 3}});
    // Half a unit of slack on every side allows for rounding at the edge of the picture.
    const Rect picture = area().imagePicture->node().WorldBounds().Grown(Insets::All(0.5f));
    for (int no = 0; no < 4; ++no) {
        const Rect label = word(no).GetShowButtonRectTransform().WorldBounds();
        EXPECT_TRUE(picture.Contains(label.min) && picture.Contains(label.max)) << no;
        // Compares each label with those before it, so four words give six pairs and none is
        // tested twice.
        for (int other = 0; other < no; ++other) {
            EXPECT_TRUE(label.Intersection(word(other).GetShowButtonRectTransform().WorldBounds()).IsEmpty());
        }
    }
}

TEST_F(PicturePanel, HintsComeOneLetterAtATimeAndThaiMarksStayOnTheirLetter) {
    EnterReef(stacked);
    Replace({{u"ลูกโป่ง", 0}});
    std::vector<HintLetter> hints;
    // The word has seven code points, and each hint reveals one of them, marks included. The
    // second is a vowel sign below the first letter, so both share a position, while the third
    // stands further right.
    for (int i = 0; i < 7; ++i) {
        hints.push_back(area().ShowHintLetter(0, false));
        EXPECT_EQ(LettersShown(0), i + 1);
        EXPECT_EQ(hints.back().isLast, i == 6);
    }
    EXPECT_EQ(hints[1].position, hints[0].position);
    EXPECT_GT(hints[2].position.x, hints[1].position.x);
    EXPECT_FALSE(area().ShowHintLetter(0, false).isLast) << "a word is spelled out once";
}

TEST_F(PicturePanel, TheBubbleLingersAfterASwipeUnlessAnotherBegins) {
    EnterReef(stacked);
    // A reference, so each check below reads the value of that moment.
    const float& alpha = host().imageSelect->group->alpha;
    Do("swipe ANC; wait 0.4");
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(host().imageSelect->text->text, "ANC");
    Do("wait 0.3");
    EXPECT_EQ(alpha, 0);

    Do("swipe ANC; wait 0.3");
    // Comes while the bubble of the last swipe still lingers. If that one's fading were not called
    // off, the bubble would be gone a second later.
    host().SetSelectText("O");
    Do("wait 1");
    EXPECT_EQ(alpha, 1);
}

TEST_F(PicturePanel, ThePreviewOpensFollowsADragAndGivesTheBackKeyBack) {
    EnterReef(stacked);
    const auto preview = [] { return playtest::FindVisible("ImagePreview")->node; };
    const Vec2 picture = area().imagePicture->node().WorldPosition();
    // Switched off beforehand to show that back closes the preview all the same, and that closing
    // does not switch it on.
    ControlInput::SetEscapeEnable(false);
    driver().Tap(picture);
    Do("wait 0.5");
    EXPECT_EQ(preview()->WorldPosition(), Vec2{});
    driver().Drag({0, 0}, {0, -400});
    Do("wait 0.5");
    // The preview has to come down with the finger, though not by the full 400 units.
    EXPECT_LT(preview()->WorldPosition().y, -250);

    Do("back; wait 0.26");
    EXPECT_LT(Distance(preview()->WorldPosition(), picture), 1);
    EXPECT_FALSE(ControlInput::EscapeEnable());
    Do("wait 0.5");
    EXPECT_FALSE(Sees("ImagePreview"));

    // Closed while it is still opening, and then by a tap: each time the level goes on.
    driver().Tap(picture);
    Do("wait 0.1; back; wait 1");
    driver().Tap(picture);
    Do("wait 0.5; tap ImagePreview; wait 1");
    EXPECT_EQ(State()["screen"], "Game");
    // A swipe that still counts proves that no preview was left to block the board: of four words
    // three remain.
    Take("ORCA");
    EXPECT_EQ(State()["words"].size(), 3);
}

TEST_F(PicturePanel, AClosingPreviewWaitsForAnOverlayThatComesUpOverIt) {
    EnterReef(stacked);
    driver().Tap(area().imagePicture->node().WorldPosition());
    Do("wait 0.5; back; wait 0.1");
    // Opens the dictionary 0.1 s into the closing, which takes longer than that.
    host().ClickWordButton("ORCA", true);
    EXPECT_EQ(Do("wait 1; state")["dialog"], "Dictionary");
    EXPECT_EQ(Do("back; wait 1; state")["playable"], true);
}

}  // namespace
}  // namespace Quillmoor
