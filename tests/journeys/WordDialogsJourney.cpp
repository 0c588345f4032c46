/*
 * Drives the word dialogs, level skipping and the developer overlay of a launched game by scripted
 * taps, and checks them through the visible texts and the reported state. A test enters a level
 * with the options it needs, opens a dialog by a word button, a pop box or a cheat button, and
 * answers it. Coins, the open dialog and the words left then tell whether the answer took effect.
 * Options are set before the launch that is to use them.
 */
#include "journeys/LevelJourney.h"
#include "play/panel/CanvasGameText.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct WordDialogs : LevelJourney {
    void AskFor(const std::string& word) {
        CanvasGameText::Instance->ClickWordButton(word, false);
        Do("wait 1");
    }

    // Answers the first visible text below a node called Entry. With none visible it gives an
    // empty string, so the text matchers in the tests fail instead of reading a missing value.
    static std::string Entry() {
        for (const auto& seen : playtest::ListVisible()) {
            if (seen.text && seen.node->Path().find("/Entry/") != std::string::npos) return *seen.text;
        }
        return "";
    }
};

TEST_F(WordDialogs, AMeaningCostsCoinsOnceAndGivesNoLetterAway) {
    // At a price of 20, 39 coins pay for one meaning and leave 19, which is one too few for the
    // second word.
    EnterReef(stacked, [] { DataManager::SaveGold(39); });
    AskFor("CORAL");
    EXPECT_TRUE(Sees("Yes (20 "));
    Do("tap ButtonYes; tap ButtonYes; wait 1");
    EXPECT_EQ(State()["coins"], 19);
    // The five question marks stand for the five letters of CORAL, so the bought meaning does not
    // spell the word out.
    EXPECT_THAT(Entry(), StartsWith("\n?????\n\n1.(noun)"));

    Do("back; wait 1");
    AskFor("CORAL");
    EXPECT_EQ(State()["dialog"], "Dictionary");
    Do("back; wait 1");

    AskFor("VASE");
    Tap("ButtonYes");
    EXPECT_EQ(State()["coins"], 19);
    EXPECT_EQ(State()["dialog"], nullptr);
    EXPECT_FALSE(level().IsBoughtWordMean("VASE"));
}

TEST_F(WordDialogs, AMeaningIsHadForAVideoOnlyWhenItIsWatched) {
    options.device.adverts = AdvertsMode::Demo;
    EnterReef(stacked);
    const int coins = State()["coins"];
    AskFor("ORCA");
    Tap("Watch");
    Tap("ButtonCloseAdvert");
    EXPECT_EQ(State()["screen"], "Game");

    AskFor("ORCA");
    Tap("Watch");
    Do("wait 5");
    EXPECT_THAT(Entry(), HasSubstr("whale"));
    EXPECT_EQ(State()["coins"], coins);
}

TEST_F(WordDialogs, SkippingALevelWinsIt) {
    EnterReef(stacked);
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::SkipLevel);
    Tap("Cancel");
    EXPECT_EQ(State()["words"].size(), 4u);
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::SkipLevel);
    Tap("Skip");
    EXPECT_EQ(Do("wait 5; state")["unlock"], reef + 1);
}

using DeveloperOverlay = LevelJourney;

TEST_F(DeveloperOverlay, IsThereOnlyWhenAskedForAndItsCheatsWork) {
    LaunchAsVeteran(reef);
    EXPECT_FALSE(Sees("ButtonTest1"));
    const int coins = State()["coins"];

    options.devOverlay = true;
    LaunchAsVeteran(reef);
    Do("tap ButtonTest1; tap InputFieldTest1; type 201; key Return; tap InputFieldTest1; type 31; key Return; wait 1");
    EXPECT_EQ(State()["coins"], coins + 1000);
    EXPECT_TRUE(Sees("Level 31"));

    Enter();
    // The count is taken before the taps because two taps in a row are expected to take away one
    // word, not two.
    const auto words = State()["words"].size();
    Do("tap ButtonTest3; tap ButtonTest3; wait 3");
    EXPECT_EQ(State()["words"].size(), words - 1);
    EXPECT_EQ(Do("tap ButtonTest2; wait 1; state")["level"], 31);

    Do("drag 200 70 500 70");
    EXPECT_TRUE(Sees("TextLog"));
    Do("tap 200 20");
    EXPECT_FALSE(Sees("TextLog") || Sees("ImageFps"));
}

}  // namespace
}  // namespace Quillmoor
