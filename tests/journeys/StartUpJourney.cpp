/*
 * Covers the way from a cold start to the home screen: the first launch, saved values that are out
 * of range, missing levels, the online configuration, the daily challenge and the choice of
 * language. Boot stops short of a loaded game, so a test can act during loading and then call
 * FinishLoading; Launch and LaunchAsVeteran go all the way. Most state is checked after another
 * launch, to prove that it came from the save.
 */
#include <filesystem>

#include "base/Disk.h"
#include "config/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "journeys/Journey.h"
#include "promo/Loopback.h"
#include "save/DataManager.h"
#include "services/ControlLocalization.h"
#include "shell/ControlMain.h"
#include "support/LogCapture.h"

namespace Quillmoor {
namespace {

using StartUp = Journey;

TEST_F(StartUp, TheFirstLaunchGoesStraightIntoLevelOneAndTheSecondToTheHomeScreen) {
    Boot();
    // The checks at 1.9 and 2.1 seconds enclose the moment when the main control appears.
    Do("wait 1.9");
    EXPECT_FALSE(ControlMain::Instance) << "the spinner turns twice";
    Do("wait 0.2");
    EXPECT_TRUE(ControlMain::Instance);
    // Pressed while the game is still loading, the back key must not keep it from reaching the
    // first level.
    Do("back");
    FinishLoading();
    EXPECT_EQ(State()["screen"], "Other");
    EXPECT_EQ(State()["coins"], GameConfig::Current().game.initialGold);
    EXPECT_FALSE(Sees("ButtonStart"));
    EXPECT_TRUE(Audio::Current().IsMusicPlaying());
    // A recognisable number, so that the next launch cannot pass by handing out the starting stock
    // again.
    DataManager::SaveHintCount(17);

    Launch();
    EXPECT_EQ(State()["screen"], "Main");
    EXPECT_EQ(State()["dialog"], nullptr) << "the first day has no gift";
    EXPECT_TRUE(Sees("Level 1"));
    EXPECT_EQ(DataManager::LoadHintCount(), 17);

    Do("back");
    EXPECT_TRUE(Engine::Current().IsQuitting());
}

TEST_F(StartUp, SavedValuesOutOfRangeAreBroughtIntoRange) {
    // Levels count from 0, so 199 is the last one; -7 becomes 0 and 100000 becomes 199.
    for (const auto& [saved, used] : {std::pair{-7, 0}, {100000, 199}}) {
        LaunchAsVeteran(0, [saved = saved] {
            DataManager::SaveUnlock(saved, SystemLanguage::English, GameMode::Normal);
            DataManager::SaveGold(-5);
        });
        EXPECT_EQ(State()["level"], used);
        EXPECT_EQ(State()["unlock"], used);
        // The saved -5 coins count as none, and paying 10 from nothing leaves 0 rather than a
        // debt.
        ControlMain::Instance->Pay(10);
        EXPECT_EQ(State()["coins"], 0);
    }
}

TEST_F(StartUp, ALanguageWithoutVersesHidesTheBibleAndLeavesItsProgressAlone) {
    options.device.language = "Thai";
    LaunchAsVeteran(3, [] { DataManager::SaveUnlock(12, SystemLanguage::Thai, GameMode::Bible); });
    EXPECT_FALSE(Sees("ButtonBible"));
    EXPECT_EQ(DataManager::LoadUnlock(SystemLanguage::Thai, GameMode::Bible), 12);
}

TEST_F(StartUp, WithoutItsLevelsTheGameSaysSoAndQuits) {
    const TempFolder resources;
    // Everything is linked except the Levels folder, so the levels alone are missing.
    for (const char* folder : {"Config", "Fonts", "Sprites", "Themes", "Localizations", "Mean", "Dict"}) {
        std::filesystem::create_directory_symlink(Resources::DefaultFolder() + "/" + folder, resources / folder);
    }
    options.resourceFolder = resources.path();
    const LogCapture log;
    Boot();
    driver().Wait(5);
    EXPECT_EQ(Engine::Current().ExitStatus(), EXIT_FAILURE);
    EXPECT_EQ(log.Count("levels cannot be loaded"), 1);
}

TEST_F(StartUp, ALanguageWithoutItsLevelsIsNamedAndNotKept) {
    const TempFolder resources;
    namespace fs = std::filesystem;
    // This has to be a real copy: through a link, the removal below would delete the file from the
    // game's own resources.
    fs::copy(Resources::DefaultFolder(), resources.path(), fs::copy_options::recursive);
    for (const auto& file : fs::directory_iterator(resources / "Levels/Normal")) {
        if (file.path().stem() == "French") fs::remove(file);
    }
    options.resourceFolder = resources.path();
    LaunchAsVeteran(3);

    const LogCapture log;
    EXPECT_THAT([] { ControlLocalization::Instance->ChangeLanguage(SystemLanguage::French); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("French levels cannot be loaded")));
    // The language is not saved when its levels fail to load, so the next launch still starts in
    // English.
    EXPECT_EQ(DataManager::LoadLanguage(), SystemLanguage::English);
}

TEST_F(StartUp, TheLastLevelLeadsToTheLevelListAlsoPastMidnight) {
    LaunchAsVeteran(199);
    // The day changes after the win but before the reward is collected. The gift of the new day
    // must not cover the level list.
    Do("play 1; date 2026-03-15T00:01:00");
    Tap("ButtonCollect");
    Do("wait 3");
    EXPECT_EQ(State()["dialog"], nullptr);
    Tap("ButtonBack");
    EXPECT_EQ(State()["dialog"], "Checkin") << "the gift waits for the home screen";
}

TEST_F(StartUp, OnlyAGoodAndTimelyConfigurationReplacesTheCachedOne) {
    const std::string path = "/WordServer/quillmoor_config_new.json";
    Loopback server;
    options.device.server = server.Address();
    const LogCapture log;
    // Launches again and tells which configuration is in use: 0 for none, -1 for one without an
    // edition. It also checks that the home screen is reached whatever the server sent.
    const auto edition = [&] {
        LaunchAsVeteran(3);
        EXPECT_EQ(State()["screen"], "Main");
        const auto& config = ControlMain::Instance->ConfigOnline();
        return config.is_null() ? 0 : config.value("edition", -1);
    };

    EXPECT_EQ(edition(), 0) << "not found, and nothing cached";
    server.Serve(path, R"({"edition":1})");
    EXPECT_EQ(edition(), 1);
    EXPECT_EQ(FileManager::GetPrefString("config_online_cache", ""), R"("{\"edition\":1}")") << "as a JSON string";
    // No JSON, JSON that is not an object, an empty body, and nesting so deep that a recursive
    // parser could run out of stack. Each must leave edition 1 in use.
    for (const std::string& bad :
         {std::string("<html>"), std::string("[2]"), std::string(), std::string(200000, '[')}) {
        server.Serve(path, bad);
        EXPECT_EQ(edition(), 1) << bad.substr(0, 8);
    }
    // Edition 3 is valid, but the stalled server does not deliver it in time, so edition 1 stays.
    server.Serve(path, R"({"edition":3})");
    server.Stall(path);
    EXPECT_EQ(edition(), 1);
    EXPECT_EQ(log.Count("Request timeout."), 1);

    // Nothing is expected to listen on this port, so the connection fails at once instead of
    // timing out.
    options.device.server = "http://127.0.0.1:1";
    EXPECT_EQ(edition(), 1);
    // The server is local to this test and is destroyed before the fixture, so the game has to
    // quit first.
    Quit();
}

TEST_F(StartUp, TheDailyChallengeIsTodaysAndKeepsTheLevelThatItPicked) {
    LaunchAsVeteran(20);
    Tap("ButtonDaily");
    const int level = State()["level"];
    EXPECT_EQ(State()["mode"], "DailyChallenge");
    EXPECT_GE(level, 100);

    // On the same day, a new launch must find the level that was picked before, not draw another.
    LaunchAsVeteran(20);
    EXPECT_EQ(ControlMain::Instance->DailyChallengeInfo().level, level);
    Do("date 2026-04-01T00:00:05");
    Tap("ButtonDaily");
    EXPECT_EQ(ControlMain::Instance->CurrentDailyChallengeDay(), 1);
    EXPECT_NE(State()["level"], level);
    EXPECT_EQ(DataManager::LoadMonthCollect().month, 4);
}

TEST_F(StartUp, TheDictionariesAreThoseOfTheLastLanguageChosen) {
    LaunchAsVeteran(3);
    const ControlMain& main = *ControlMain::Instance;
    EXPECT_TRUE(main.CompareListBonusWord(u"HOUSE", {}));
    // A word that is already in the list passed in does not count again.
    EXPECT_FALSE(main.CompareListBonusWord(u"HOUSE", {{u"HOUSE", 0}}));
    EXPECT_FALSE(main.CompareListBonusWord(u"AT", {}));

    // Both languages are chosen with no frame in between. If the German dictionary were still
    // taken over afterwards, HAUS would be accepted below.
    ControlLocalization::Instance->ChangeLanguage(SystemLanguage::German);
    ControlLocalization::Instance->ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_FALSE(main.CompareListBonusWord(u"ねこ", {})) << "not parsed yet";
    Do("wait 0.1");
    EXPECT_TRUE(main.CompareListBonusWord(u"ねこ", {}));
    EXPECT_FALSE(main.CompareListBonusWord(u"HAUS", {}));
}

}  // namespace
}  // namespace Quillmoor
