/*
 * Uses items and collects bonus words on prepared boards, then compares stock, coins and tiles
 * with what was planted. Saves are planted through EnterReef before the game starts, and the items
 * are used either by touch or by calling the level directly. Payments are also cut short by
 * leaving, pausing or quitting, to show that the coins arrive exactly once. Both suites share one
 * fixture, whose player starts with 200 coins unless a test plants another sum.
 */
#include "ads/ControlAds.h"
#include "journeys/LevelJourney.h"
#include "play/board/ImageQuad.h"
#include "play/items/CanvasGameButton.h"
#include "save/DataManager.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;

struct Items : LevelJourney {
    /// Only ANCHOR can be taken, and the other rows hold bonus words.
    const Rows jumbled{"  V   ", "  CARE", "  COLA", "  SOAR", "ANCHOR"};

    int Coins() { return State()["coins"]; }
};

TEST_F(Items, TheMagnifierSpellsOutItsWordFromStockAndThenForCoins) {
    EnterReef(jumbled, [] { DataManager::SaveMagnifierCount(2); });
    // Counts the event for found words; a word completed by magnifiers must not raise it.
    int swiped = 0;
    level().OnWordVaild.Subscribe(level(), [&](const std::string&) { ++swiped; });
    // Two uses come from stock and the third costs 20 coins, leaving 180. Tiles shows the marked
    // letters in lower case.
    for (int use = 0; use < 3; ++use) TapItem("Magnifier");
    EXPECT_EQ(Tiles().back(), "ancHOR");
    EXPECT_EQ(DataManager::LoadMagnifierCount(), 0);
    EXPECT_EQ(Coins(), 180);

    // Only H, O and R are left to mark, so three of the five taps pay: 180 - 3 * 20 = 120.
    for (int use = 0; use < 5; ++use) TapItem("Magnifier");
    EXPECT_EQ(Coins(), 120) << "taps during the removal are ignored";
    EXPECT_EQ(DataManager::LoadMagnifiterNoSave(), -1);
    Settle();
    EXPECT_EQ(State()["words"], Json({"ORCA", "CORAL", "VASE"}));
    EXPECT_EQ(swiped, 0);
    ExpectTilesInPlace();
}

TEST_F(Items, WithoutCoinsNothingIsUsed) {
    // One coin short of the 15 that a paid shuffle costs.
    EnterReef(stacked, [] { DataManager::SaveGold(14); });
    // The stock has to go first, or the items would be taken from it without touching the coins.
    for (const GameItemType item : {GameItemType::Magnifier, GameItemType::Hint, GameItemType::Shuffle}) {
        DataManager::RemoveItemCount(item, DataManager::LoadItemCount(item));
    }
    level().OnUseGameItem.Subscribe(level(), [](GameItemType item) { ADD_FAILURE() << ToString(item); });
    level().OnClickMagnifier();
    level().OnClickHint();
    level().OnClickShuffle();
    EXPECT_EQ(Coins(), 14);
    EXPECT_EQ(Tiles(), stacked);
}

TEST_F(Items, ATapWithNoWordToWorkOnCostsNothing) {
    EnterReef(jumbled);
    // No Settle follows the swipe, so the calls below come right after ANCHOR was taken.
    Do("swipe ANCHOR");
    level().OnClickMagnifier();
    level().OnClickHint();
    EXPECT_FALSE(level().TryPayHint(false));
    EXPECT_EQ(level().GetWordShowLength("ORCA"), 0);
    EXPECT_EQ(DataManager::LoadMagnifierCount() + DataManager::LoadHintCount(), 6);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(Items, TheMarksFollowTheTargetThroughShuffles) {
    EnterReef(jumbled);
    TapItem("Magnifier");
    TapItem("Magnifier");
    for (int shuffle = 0; shuffle < 4; ++shuffle) {
        TapItem("Shuffle");
        Settle();
        ExpectTilesInPlace();
        const Rows rows = Tiles();
        std::string target;
        // The places come from the game's data and the letters from the tiles on show, so the word
        // reads "anCHOR" only if the marks moved along with their tiles.
        for (const auto [i, j] : level().game->GetCanRemovePoints(1)) target += rows[i][j];
        EXPECT_EQ(target, "anCHOR");
    }
    EXPECT_EQ(Coins(), 185);
    Take("ANCHOR");
    // The marks must leave with the word and not pass to the tiles that remain.
    EXPECT_THAT(Tiles(), testing::Not(testing::Contains(testing::ContainsRegex("[a-z]"))));
}

TEST_F(Items, AnItemCanWinTheLevel) {
    EnterReef({"VASE"});
    // One hint for each letter of the only word, so the fourth completes the board.
    for (int use = 0; use < 4; ++use) TapItem("Hint");
    Tap("ButtonNext");
    EXPECT_EQ(State()["level"], reef + 1);
    EXPECT_EQ(Coins(), 170);
}

TEST_F(Items, TheGoldTilesOfACompletedWordPayOnceEvenIfTheyNeverFly) {
    // Each ending interrupts the payment at another point; "quit" launches again, so the coins are
    // read back from the saves.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"flown", [&] { Do("wait 4; back"); }},
        {"left", [&] { Do("back; wait 4"); }},
        {"paused", [&] { Do("pause; resume; wait 4"); }},
        {"quit", [&] { Launch(); }},
    };
    for (const auto& [name, end] : endings) {
        // Every round starts over from planted saves with no coins, so the final sum is exactly
        // what this round paid.
        EnterReef(jumbled, [] {
            DataManager::SaveMagnifierCount(6);
            DataManager::SaveGold(0);
        });
        // All tiles are gold and ANCHOR has six letters, so one coin each makes 6; a second
        // payment would show as 12.
        for (const auto& tile : level().quads) tile->SetGoldQuad(true);
        for (int use = 0; use < 6; ++use) level().OnClickMagnifier();
        Do("wait 0.2");
        end();
        EXPECT_EQ(Coins(), 6) << name;
    }
}

TEST_F(Items, AnItemIsHiddenUntilItsLevel) {
    LaunchAsVeteran(reef, [] {
        for (const auto item : {GameItemType::Magnifier, GameItemType::Hint, GameItemType::Shuffle})
            DataManager::SaveGameItemEnable(item, false);
    });
    Enter();
    // The shuffle is on show at this level although its flag was planted as false, while the hint
    // and the magnifier stay hidden.
    EXPECT_TRUE(Sees("ButtonShuffle"));
    EXPECT_FALSE(Sees("ButtonHint") || Sees("ButtonMagnifier") || Sees("ButtonVideo") || Sees("ButtonSkipLevel"));

    CanvasGameButton::Instance->SetSkipLevelButtonEnable({SkipLevelEventType::NoValid, reef});
    Do("wait 1");
    EXPECT_TRUE(Sees("ButtonSkipLevel"));
    Do("play 1; back");
    Tap("Got It");
    Settle();
    EXPECT_FALSE(Sees("ButtonSkipLevel"));
}

TEST_F(Items, AFinishedVideoPaysItsCoins) {
    options.device.adverts = AdvertsMode::Demo;
    EnterReef(stacked);
    Tap("ButtonVideo");
    Do("wait 10");
    // The advert may or may not leave a button to close it, so both cases are accepted.
    if (Sees("ButtonCloseAdvert")) Tap("ButtonCloseAdvert");
    Do("wait 3");
    EXPECT_EQ(Coins(), 220);
}

using Bonus = Items;

TEST_F(Bonus, FiveWordsPayTenCoinsAndAreListed) {
    EnterReef(jumbled);
    std::vector<std::string> repeated;
    level().OnBonusExist.Subscribe(level(), [&](const std::string& word) { repeated.push_back(word); });
    // Five words but four different ones: the second CAR is reported as repeated and not counted.
    for (const char* word : {"CAR", "CARE", "CAR", "ARE", "COLA"}) Take(word);
    EXPECT_EQ(level().GetBonusCountTotal(), 4);
    Do("back");
    Enter();
    Take("COLA");
    // COLA is known again after leaving and re-entering, so the list of found words outlives the
    // visit to the level.
    EXPECT_THAT(repeated, ElementsAre("CAR", "COLA"));

    // The fifth word fills the meter: 200 + 10 coins, the count returns to 0, and the next goal is
    // 10 words for 15 coins.
    Take("SOAR");
    Do("wait 3");
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(DataManager::LoadBonusWordsCount(), 0);
    EXPECT_EQ(DataManager::LoadBonusNeedCount(), 10);
    EXPECT_EQ(DataManager::LoadBonusGold(), 15);

    Tap("ButtonBonus");
    EXPECT_TRUE(Sees("CARE") && Sees("SOAR") && Sees("0/10"));
    EXPECT_EQ(State()["playable"], false);
    ExpectTidyScreen();
    Do("back; wait 1");
    EXPECT_EQ(State()["playable"], true);
    EXPECT_FALSE(Sees("CARE"));
}

TEST_F(Bonus, ABurstThatIsCutShortPaysExactlyOnce) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"left", [&] { Do("back; wait 4"); }},
        {"won", [&] { level().SkipLevel(), Do("wait 4"); }},
        {"paused", [&] { Do("pause; resume; wait 4"); }},
        {"quit", [&] { Launch(); }},
    };
    for (const auto& [name, end] : endings) {
        // Four of five words are planted, so CARE fills the meter. The list is emptied as well, or
        // CARE would be a repeated word from the second round on.
        EnterReef(jumbled, [] {
            std::vector<std::string> none;
            DataManager::SaveListBonusWords(none, true);
            DataManager::SaveBonusWordsCount(4);
            DataManager::SaveBonusNeedCount(5);
            DataManager::SaveBonusGold(10);
            DataManager::SaveGold(0);
        });
        Do("swipe CARE; wait 0.2");
        end();
        EXPECT_EQ(Coins(), 10) << name;
    }
}

TEST_F(Bonus, ASecondBurstPaysTheFirstAndAVideoTriples) {
    // Fifteen words fill two meters, 5 words for 10 coins and then 10 for 15. The video triples
    // the first payment only, which makes 200 + 30 + 15 = 245.
    EnterReef(jumbled, [] { DataManager::SaveBonusWordsCount(15); });
    ControlAds::Instance->OnRewardComplete.Raise(RewardRequestSource::BonusCollect, true);
    Do("wait 4");
    EXPECT_EQ(Coins(), 200 + 3 * 10 + 15);
    CanvasGameButton::Instance->node().BroadcastMessage("PlayAnimationBonusBurst");
    Do("wait 4");
    EXPECT_EQ(Coins(), 245) << "an empty meter pays nothing";
}

TEST_F(Bonus, TheDeveloperSearchFindsEachWordOnce) {
    EnterReef(jumbled);
    for (int search = 0; search < 3; ++search) level().FindBonus();
    const auto found = DataManager::LoadListBonusWords();
    // Three searches must give three different words, as the set would merge a word found twice.
    EXPECT_EQ(std::set(found.begin(), found.end()).size(), 3u);
}

}  // namespace
}  // namespace Quillmoor
