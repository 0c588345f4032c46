/*
 * Checks that SqlitePreferences keeps what it was told through restarts, kills, full disks and
 * damaged files. Each test opens the same file several times, one object standing for one launch
 * of the game. Where a launch has to die or run out of disk, it runs in the child process of a
 * death test, and the parent then opens the file to see what was really stored.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/Disk.h"
#include "device/desktop/SqlitePreferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {
namespace {

struct PreferencesTest : testing::Test {
    TempFolder folder;
    std::string file = folder / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndEveryByteAcrossLaunches) {
    // The length is given because the text holds a zero byte: 29 characters of SQL, the zero, the
    // byte ff, a space and 3 bytes of UTF-8 make 35.
    const std::string awkward("'; DROP TABLE preferences; --\0\xff ก", 35);
    {
        SqlitePreferences preferences(file);
        // The second call replaces the text with a number under the same key, so the old type must
        // be gone as well.
        EXPECT_TRUE(preferences.SetString("coins", "many") && preferences.SetInt("coins", INT_MIN));
        EXPECT_TRUE(preferences.SetFloat("hue", 1) && preferences.SetString("digits", "007"));
        EXPECT_TRUE(preferences.SetString("empty", {}) && preferences.SetString(awkward, awkward));
        EXPECT_TRUE(preferences.SetInt("gone", 1) && preferences.DeleteKey("gone"));
        EXPECT_FALSE(preferences.HasKey("gone"));
    }
    SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.GetInt("coins"), INT_MIN);
    EXPECT_EQ(preferences.GetFloat("hue"), 1.0f);
    EXPECT_EQ(preferences.GetString("digits"), "007");
    EXPECT_EQ(preferences.GetString("empty"), "");
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    // These optionals are tested for having a value, so even a stored 0 would fail. A float 1 is
    // not readable as an int, and the text 007 does not turn into 7.
    EXPECT_FALSE(preferences.GetString("coins") || preferences.GetInt("hue") || preferences.GetInt("digits"));
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(PreferencesTest, AChangeSurvivesAKillStraightAfterIt) {
    const auto setAndDie = [&] {
        SqlitePreferences preferences(file);
        for (int coins = 1; coins <= 50; ++coins) preferences.SetInt("coins", coins);
        // SIGKILL cannot be caught and no destructor runs, so whatever is found later was written
        // by SetInt itself.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Closing the last connection normally folds the write-ahead log into the database and removes
    // it, so its presence shows that nothing was closed. This has to be checked before the next
    // line opens and closes the file.
    EXPECT_TRUE(Disk::IsFile(file + "-wal"));
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 50);
}

TEST_F(PreferencesTest, AKilledBatchKeepsAllOrNoneOfItsChangesAndOnlyItsOutermostEndStores) {
    enum class Kill { InsideBoth, AfterTheInnerEnd, AfterTheOuterEnd };
    for (const auto& [kill, stored] :
         {std::pair{Kill::InsideBoth, false}, {Kill::AfterTheInnerEnd, false}, {Kill::AfterTheOuterEnd, true}}) {
        // Every round starts from a fresh file with coins 5 and hints 1, stored outside any batch.
        Disk::Remove(file);
        {
            SqlitePreferences preferences(file);
            preferences.SetInt("coins", 5);
            preferences.SetInt("hints", 1);
        }
        const auto changeAndDie = [&] {
            SqlitePreferences preferences(file);
            // The batch changes a value, adds one and deletes one. If it is stored, coins is 6,
            // month exists and hints is gone; if not, all three are as before. The inner EndBatch
            // must not store anything yet.
            preferences.BeginBatch();
            preferences.SetInt("coins", 6);
            preferences.BeginBatch();
            preferences.SetString("month", "collected");
            preferences.DeleteKey("hints");
            if (kill == Kill::InsideBoth) std::raise(SIGKILL);
            preferences.EndBatch();
            if (kill == Kill::AfterTheInnerEnd) std::raise(SIGKILL);
            preferences.EndBatch();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");
        SqlitePreferences after(file);
        // A scoped enum has no stream output, so the failure message gets its number.
        const int killed = static_cast<int>(kill);
        EXPECT_EQ(after.GetInt("coins"), stored ? 6 : 5) << killed;
        EXPECT_EQ(after.GetString("month").has_value(), stored) << killed;
        EXPECT_EQ(after.HasKey("hints"), !stored) << killed;
    }
}

TEST_F(PreferencesTest, ReadsInsideABatchSeeItsChangesAlsoWhereNoneCanBeStored) {
    // A plain file stands where the second place needs a folder, so no database can be created
    // there.
    Disk::Write(folder / "file", "");
    for (const std::string& place : {file, folder / "file/preferences.db"}) {
        const LogCapture log;
        const bool storable = place == file;
        SqlitePreferences preferences(place);
        preferences.SetInt("hints", 1);
        preferences.BeginBatch();
        EXPECT_TRUE(preferences.SetInt("coins", 6) && preferences.DeleteKey("hints"));
        EXPECT_EQ(preferences.GetInt("coins"), 6);
        EXPECT_FALSE(preferences.HasKey("hints"));
        EXPECT_EQ(preferences.EndBatch(), storable);
        // The 2 are the changed coins and the deleted hints. The hints set before BeginBatch are
        // not part of the batch.
        EXPECT_EQ(log.Has("Cannot store 2 preferences together"), !storable);
        // The values stay readable in this object even when storing them has failed.
        EXPECT_EQ(preferences.GetInt("coins"), 6);
        // An end too many must not leave the next batch's changes to be stored one by one.
        EXPECT_FALSE(preferences.EndBatch());
        EXPECT_TRUE(log.Has("had not begun"));
    }
}

TEST_F(PreferencesTest, ABatchThatTheDiskRefusesStoresNoneOfItAndLaterChangesStillStore) {
    SqlitePreferences(file).SetInt("coins", 5);
    const auto fillTheDiskDuringABatch = [&] {
        const LogCapture log;
        SqlitePreferences preferences(file);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0, since a process without privileges could not raise a
        // lowered hard limit again.
        const rlimit full{0, roomy.rlim_max};
        // Writing past the limit sends SIGXFSZ, which would end the process. Ignored, it leaves
        // the write to fail with an error that the preferences can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        preferences.BeginBatch();
        preferences.SetInt("coins", 6);
        preferences.SetString("month", "collected");
        // The limit covers just the end of the batch, so it is the storing that fails and not the
        // opening or the changes.
        setrlimit(RLIMIT_FSIZE, &full);
        const bool stored = preferences.EndBatch();
        setrlimit(RLIMIT_FSIZE, &roomy);
        const bool later = preferences.SetInt("hints", 2);
        // Expectations that fail in the child would not reach the parent, so the results go to
        // stderr, where EXPECT_EXIT matches them. Coins is 6 here, although the file still holds
        // 5.
        fmt::print(stderr, "stored {}, later {}, logged {}, coins {}\n", stored, later,
                   log.Has("Cannot store 2 preferences together"), preferences.GetInt("coins").value_or(0));
        std::_Exit(0);
    };
    EXPECT_EXIT(fillTheDiskDuringABatch(), testing::ExitedWithCode(0),
                "stored false, later true, logged true, coins 6");
    SqlitePreferences after(file);
    EXPECT_EQ(after.GetInt("coins"), 5);
    EXPECT_FALSE(after.HasKey("month"));
    EXPECT_EQ(after.GetInt("hints"), 2);
}

TEST_F(PreferencesTest, AFullDiskHidesNothingAndSavingResumesWhenThereIsRoom) {
    SqlitePreferences(file).SetInt("coins", 5);
    const auto launchOnAFullDisk = [&] {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        // The file is opened while nothing can be written, and there is room again before the
        // first change. Had the old value been hidden, coins would be stored as 0 + 1 = 1 and not
        // 5 + 1 = 6.
        SqlitePreferences preferences(file);
        setrlimit(RLIMIT_FSIZE, &roomy);
        preferences.SetInt("coins", preferences.GetInt("coins").value_or(0) + 1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(launchOnAFullDisk(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 6);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAsideAndAFreshOneWorks) {
    SqlitePreferences(file).SetInt("coins", 5);
    // The temporary above is closed by now, so the main file is complete without a write-ahead
    // log.
    const std::string good = *Disk::Read(file);
    const std::size_t half = good.size() / 2;
    // The damages are a file that is no database at all, one whose second half is overwritten, and
    // one cut off in the middle. The numbered suffixes keep a later damaged file from replacing an
    // earlier one.
    const std::pair<std::string, std::string> damages[] = {
        {std::string(500, 'x'), ".damaged"},
        {good.substr(0, half) + std::string(half, '\x7f'), ".damaged2"},
        {good.substr(0, half), ".damaged3"},
    };
    for (const auto& [bytes, suffix] : damages) {
        const LogCapture log;
        Disk::Write(file, bytes);
        EXPECT_TRUE(SqlitePreferences(file).SetInt("hints", 2));
        EXPECT_EQ(SqlitePreferences(file).GetInt("hints"), 2);
        EXPECT_EQ(Disk::Read(file + suffix), bytes) << suffix;
        // The file is opened twice in a round, but only the first opening finds damage to report.
        EXPECT_EQ(log.Problems().size(), 1u);
    }
}

}  // namespace
}  // namespace Quillmoor
