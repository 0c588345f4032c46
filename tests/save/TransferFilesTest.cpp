/*
 * Lays out saves as one small file per value, runs the transfer and reads the results back through
 * the preferences and DataManager. WriteOldSaves builds the folder, and the two Expect helpers
 * check the plain values and the daily challenge separately. The tests vary what stands in the
 * way: too little room for changes, a file where a folder must go, or a month record of another
 * length.
 */
#include "save/DataManager.h"
#include "save/TransferFiles.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

using namespace DataManager;
using enum SystemLanguage;

class Migration : public GameDataTest {
protected:
    /// With an unfinished Spanish challenge of the given day.
    void WriteOldSaves(DateTime challengeDay, bool isCompleted = false) {
        for (const auto& [name, bytes] : valueFiles) Disk::Write(folder / name, bytes);
        Disk::Write(folder / "Spanish/DailyChallenge/game_HintCount.txt", "2");
        // A second challenge folder outside the language folders, with a different count: reading
        // 2 afterwards shows that the Spanish one won.
        Disk::Write(folder / "DailyChallenge/game_HintCount.txt", "9");
        SaveDailyChallengeInfo({challengeDay, Spanish, 120, isCompleted});
    }

    void ExpectValuesMoved() {
        EXPECT_EQ(LoadGold(), 731);
        // "many" is not a number, so the configured starting amount takes its place.
        EXPECT_EQ(preferences.GetInt("game_hint"), GameConfig::Current().game.initialItem);
        EXPECT_FALSE(preferences.HasKey("game_reset"));
        // The flag files hold raw bytes: a zero byte gives 0 and a one byte gives true, while the
        // empty sound file gives 1.
        EXPECT_EQ(preferences.GetInt("game_music"), 0);
        EXPECT_EQ(preferences.GetInt("game_sound"), 1);
        EXPECT_TRUE(LoadIsBuyAds());
        EXPECT_EQ(LoadDailyRewardTime(), DateTime(2026, 3, 13, 8));
        EXPECT_EQ(LoadUnlock(English, GameMode::Normal), 12);
        EXPECT_EQ(LoadUnlock(French, GameMode::Normal), 57);
        EXPECT_EQ(LoadHintWord(French), "ÉTÉ");
        EXPECT_EQ(preferences.GetInt("Thai_game_bonus_need"), 5);
        for (const auto& [name, bytes] : valueFiles) EXPECT_FALSE(File(name)) << name;
    }

    void ExpectChallengeMoved() {
        Speak(Spanish);
        Play(GameMode::DailyChallenge, 14);
        EXPECT_EQ(LoadGameLevel(), 120);
        EXPECT_EQ(LoadHintCountSave(), 2);
        EXPECT_THAT(Disk::List(folder / "Spanish/DailyChallenge"), testing::ElementsAre("DailyChallenge_14"));
        EXPECT_FALSE(Disk::IsFolder(folder / "DailyChallenge"));
        // Days are kept from index 0, so day 14 is at 13.
        EXPECT_EQ(LoadMonthCollect().infos.at(13).GetLevel(Spanish), 120);
    }

    const std::map<std::string, std::string> valueFiles = {
        {"game_gold.txt", "731"},
        {"game_hint.txt", "many"},
        {"game_music.txt", {'\0'}},
        {"game_sound.txt", ""},
        {"game_ads.txt", "\1"},
        {"game_daily_reward.txt", "03/13/2026 08:00:00"},
        {"game_unlock.txt", "12"},
        {"French/game_unlock.txt", "57"},
        {"French/game_hint_word.txt", "ÉTÉ"},
        {"Thai/game_bonus_need.txt", ""},
    };
};

TEST_F(Migration, AFreshInstallOnlyGetsTheTwoFlags) {
    // Leaves room for exactly the two flags: one more write before them would keep transfer2 from
    // being stored.
    preferences.room = 2;
    TransferFiles::CheckTransferFiles();
    EXPECT_EQ(preferences.GetInt("transfer1"), 1);
    EXPECT_EQ(preferences.GetInt("transfer2"), 1);
}

TEST_F(Migration, MovesAnOldFolderOnce) {
    MonthCollectInfo month(2026, 3);
    month.infos[2].starCollected = true;
    month.infos[2].Buy(French);
    SaveMonthCollect(month);
    WriteOldSaves(Now());
    TransferFiles::CheckTransferFiles();
    ExpectValuesMoved();
    ExpectChallengeMoved();
    // Day 3 keeps its star but loses the French purchase made above.
    EXPECT_EQ(LoadMonthCollect().infos[2], MonthCollectInfo::DayCollectInfo{.starCollected = true});

    // A leftover file and a later day would show up if the transfer ran again: gold would become 1
    // and the challenge, now a day old, would be dropped.
    Disk::Write(folder / "game_gold.txt", "1");
    clock.Advance(DateTime::secondsPerDay);
    TransferFiles::CheckTransferFiles();
    EXPECT_EQ(LoadGold(), 731);
    ExpectChallengeMoved();
}

class InterruptedMigration : public Migration, public testing::WithParamInterface<int> {};

TEST_P(InterruptedMigration, LosesNothingAndFinishesNextTime) {
    WriteOldSaves(Now());
    // Writes fail once the room is used up, so transfer2 must stay unset and the next run must
    // finish from whatever was left.
    preferences.room = GetParam();
    TransferFiles::CheckTransferFiles();
    EXPECT_FALSE(preferences.HasKey("transfer2"));

    preferences.room = 100;
    TransferFiles::CheckTransferFiles();
    ExpectValuesMoved();
    ExpectChallengeMoved();
}

// Among the values, before the first flag, before the month record and before the second flag.
INSTANTIATE_TEST_SUITE_P(AfterSoManyChanges, InterruptedMigration, testing::Values(0, 4, 10, 11, 12));

TEST_F(Migration, AStepThatMetAFileErrorIsNotMarkedDone) {
    WriteOldSaves(Now());
    // An empty file sits where the challenge folder of day 14 has to go, so the move fails until
    // it is removed.
    const std::string obstacle = folder / "Spanish/DailyChallenge/DailyChallenge_14";
    Disk::Write(obstacle, "");
    {
        const LogCapture log;
        TransferFiles::CheckTransferFiles();
        EXPECT_TRUE(log.Has("Cannot move"));
    }
    EXPECT_FALSE(preferences.HasKey("transfer2"));

    Disk::Remove(obstacle);
    TransferFiles::CheckTransferFiles();
    ExpectChallengeMoved();
}

TEST_F(Migration, DropsAChallengeThatIsOverOrDone) {
    for (const bool isCompleted : {false, true}) {
        // The first round's challenge is from yesterday, the second's is from today but completed.
        // Dropping either still counts as success.
        WriteOldSaves(isCompleted ? Now() : Now().AddDays(-1), isCompleted);
        EXPECT_TRUE(TransferFiles::TransferDailyChallenge());
        EXPECT_FALSE(Disk::IsFolder(folder / "Spanish/DailyChallenge"));
        EXPECT_FALSE(preferences.HasKey("game_month_collect"));
    }
}

TEST_F(Migration, ReplacesTheRecordOfAShorterMonth) {
    // February 2026 has 28 days, so index 30 for 31 March exists only if the record was replaced;
    // otherwise at() throws.
    SaveMonthCollect({2026, 2});
    clock.SetNow({2026, 3, 31});
    WriteOldSaves(Now());
    TransferFiles::CheckTransferFiles();
    EXPECT_EQ(LoadMonthCollect().infos.at(30).GetLevel(Spanish), 120);
}

}  // namespace
}  // namespace Quillmoor
