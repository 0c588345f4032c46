#include <csignal>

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
    const std::string awkward("'; DROP TABLE preferences; --\0\xff ก", 35);
    {
        SqlitePreferences preferences(file);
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
    EXPECT_FALSE(preferences.GetString("coins") || preferences.GetInt("hue") || preferences.GetInt("digits"));
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(PreferencesTest, AChangeSurvivesAKillStraightAfterIt) {
    const auto setAndDie = [&] {
        SqlitePreferences preferences(file);
        for (int coins = 1; coins <= 50; ++coins) preferences.SetInt("coins", coins);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(Disk::IsFile(file + "-wal"));
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 50);
}

TEST_F(PreferencesTest, AFullDiskHidesNothingAndSavingResumesWhenThereIsRoom) {
    SqlitePreferences(file).SetInt("coins", 5);
    const auto launchOnAFullDisk = [&] {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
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
    const std::string good = *Disk::Read(file);
    const std::size_t half = good.size() / 2;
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
        EXPECT_EQ(log.Problems().size(), 1u);
    }
}

}  // namespace
}  // namespace Quillmoor
