/*
 * Checks what a level resumes to after the game was killed, and how it copes with a save that is
 * damaged or does not fit. A test leaves or plants saved data, enters the level and compares the
 * rows, gold cells and progress with what should have survived. Planting happens before the level
 * is entered, since that is when the save is read.
 */
#include "base/Disk.h"
#include "journeys/LevelJourney.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Snapshot : LevelJourney {
    /// Nothing is saved on the way out, so a new launch sees what it would after a kill.
    void Relaunch() {
        Launch();
        Enter();
    }
};

TEST_F(Snapshot, AKilledLevelResumesWithItsLettersHintsAndGoldTiles) {
    const auto plantGold = [] {
        // Points are row and column. The first two lie on the V of VASE and the C of CORAL; the
        // third is an empty cell and the last is off the board, so both are dropped.
        DataManager::SaveGoldQuadPoint({{{0, 2}, true}, {{2, 1}, true}, {{0, 0}, true}, {{9, 9}, true}});
    };
    EnterReef(stacked, plantGold);
    EXPECT_EQ(GoldCells(), (std::set<Point>{{0, 2}, {2, 1}}));
    Do("swipe ANCHOR");

    Relaunch();
    EXPECT_THAT(Tiles(), ElementsAre("      ", "  VASE", "  ORCA", " CORAL"));
    // With ANCHOR gone from the bottom, each row falls by one, and the gold moves with its tile:
    // (0, 2) becomes (1, 2).
    EXPECT_EQ(GoldCells(), (std::set<Point>{{1, 2}, {3, 1}})) << "it was killed before the tiles had fallen";
    EXPECT_TRUE(Sees("1/4"));
    for (const char* item : {"Magnifier", "Hint", "Hint", "Hint"}) TapItem(item);
    const Rows marked = Tiles();

    Relaunch();
    EXPECT_EQ(Tiles(), marked);
    EXPECT_EQ(level().GetWordShowLength("ORCA"), 3);
    // Three letters of ORCA were showing before the relaunch, so one more hint completes the word
    // and takes it off the board.
    TapItem("Hint");
    EXPECT_EQ(State()["words"], Json({"CORAL", "VASE"}));
}

TEST_F(Snapshot, WhatDisagreesWithTheBoardIsDropped) {
    // Three of the level's four words are on the board, so the counter must read 1/4 whatever the
    // other saved values claim.
    for (const int target : {1, 17, -5}) {
        EnterReef({"  VASE", "  ORCA", " CORAL"}, [&] {
            DataManager::SaveGameComplete({false, true});
            DataManager::SaveMagnifiterNoSave(target);
            DataManager::SaveMagnifiterCountSave(40);
        });
        EXPECT_THAT(Tiles(), ElementsAre("  VASE", "  ORCA", " CORAL"));
        EXPECT_TRUE(Sees("1/4"));
    }
}

TEST_F(Snapshot, AnUnusableBoardStartsTheLevelAfresh) {
    // The damages are a file cut off in the middle, a board of another level, and a board with a
    // fifth word where the level has four.
    const std::function<void()> damages[] = {
        [] { Disk::Write(DataManager::GetGameFilePath(FileManager::Files::gameData), "{\"data\":[[{\"c\":"); },
        [] {
            GameCore other = ReefBoard({"VASE"});
            other.level = 9;
            other.words[0].word = u"PINE";
            DataManager::SaveGameData(other);
        },
        [] {
            GameCore longer = ReefBoard({"VASE"});
            longer.words.push_back({u"CRAB", 4});
            DataManager::SaveGameData(longer);
        },
    };
    for (const auto& damage : damages) {
        EnterReef({"VASE"}, damage);
        EXPECT_EQ(State()["words"].size(), 4u);
        EXPECT_EQ(State()["coins"], 200);
        ExpectTilesInPlace();
    }
}

TEST_F(Snapshot, ABoardWhoseWordWasChangedIsMended) {
    for (const std::u16string_view old : {u"VANE", u"VAT"}) {
        GameCore board = ReefBoard({"VASE"});
        board.words[3].word = board.wordsCount[0].word = old;
        // Each tile carries its letter, word number 3 and its place in the word. VAT is one letter
        // short, so its fourth cell stays empty.
        for (int l = 0; l < 4; ++l) board.data(0, l) = l < std::ssize(old) ? Status{old[l], 3, l} : Status{};
        EnterReef({"VASE"}, [&] { PlantSnapshot(board); });
        EXPECT_EQ(State()["words"], Json({"VASE"}));
        ExpectTilesInPlace();
        Do("swipe VASE");
        EXPECT_EQ(State()["unlock"], reef + 1);
    }
}

TEST_F(Snapshot, ABoardThatIsAlreadyEmptyGoesOnToTheWinOnce) {
    LaunchAsVeteran(reef, [] { PlantSnapshot(ReefBoard({"    "})); });
    int wins = 0;
    ControlMain::Instance->OnGameWin.Subscribe(level(), [&](GameMode, int) { ++wins; });
    // The wait leaves time for a second win, which would raise the count to 2.
    Do("play 1; wait 3");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(State()["unlock"], reef + 1);
}

TEST_F(Snapshot, TheGoldOfOneLevelDoesNotReachTheNext) {
    LaunchAsVeteran(reef, [] { DataManager::SaveGoldQuadPoint({{{3, 2}, true}, {{4, 2}, true}, {{5, 2}, true}}); });
    Enter();
    // The second launch reads what the first visit left in the save, so stale gold would show
    // here.
    Relaunch();
    EXPECT_THAT(GoldCells(), IsEmpty());
}

}  // namespace
}  // namespace Quillmoor
