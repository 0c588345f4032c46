/*
 * Walks through the dialogs around the game: settings, language, rating, app update and the
 * promoted apps. State is prepared in the callback given to the launch, and a second launch on the
 * same data folder shows what was really saved. Links that the game opens are collected in a list,
 * which the tests compare with the exact addresses or endings they expect.
 */
#include "base/Disk.h"
#include "engine/audio/Audio.h"
#include "journeys/Journey.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct AppDialogs : Journey {
    // Stores an update rule for this very version as if it had been downloaded earlier, and resets
    // the time of the daily gift so that the gift is due as well. The ampersand in the new app's
    // name shows whether the link is escaped: it must come out as %26.
    void LaunchWithUpdate(int remindTimes) {
        LaunchAsVeteran(3, [=] {
            const Json rule = {
                {"RemindVersion", BuildSettings::versionCode}, {"Country", ""}, {"RemindTimes", remindTimes}};
            const Json config = {{"Update", {{"Type", Json::array({rule})}, {"NewAppID", "com.example.next&x"}}}};
            DataManager::SaveData(FileManager::Prefs::configOnLineCache, config.dump());
            DataManager::SaveDailyRewardTime(DateTime());
        });
    }

    void AskForRating(int unlock) {
        LaunchAsVeteran(unlock, [] { FileManager::DeleteFile(FileManager::Files::rate, SystemLanguage::English); });
        openedAddresses.clear();
        ControlMain::Instance->ShowRate();
    }

    bool HasRated() const { return Disk::IsFile(dataFolder / "game_rate.txt"); }
};

TEST_F(AppDialogs, SettingsActAtOnceAndOutliveTheLaunch) {
    LaunchAsVeteran(41);
    Tap("ButtonSetting");
    Tap("Toggle");  // The last of the three.
    // Tapped by position, as the name reaches only the last toggle. After the two taps music and
    // notifications are off, while effects stay on.
    Do("tap 830 640");
    Tap("Support");
    Tap("Privacy Policy");

    ASSERT_EQ(openedAddresses.size(), 2u);
    EXPECT_THAT(openedAddresses[0], HasSubstr("?subject=Quillmoor%20Support&body=%0d%0a"));
    // Levels count from 0 inside and from 1 for the player, so a frontier of 41 is reported as
    // level 42.
    EXPECT_THAT(openedAddresses[0], HasSubstr("Normal%20Mode%0d%0aLevel%3A42%0d%0aLevel%20Language%3AEnglish"));
    EXPECT_EQ(openedAddresses[1], BuildSettings::privacyAddress);

    Launch();
    EXPECT_TRUE(Audio::Current().IsMusicMuted());
    EXPECT_FALSE(Audio::Current().AreEffectsMuted());
    EXPECT_FALSE(DataManager::LoadNotifications(true));
}

TEST_F(AppDialogs, EachLanguageKeepsItsOwnProgress) {
    LaunchAsVeteran(41, [] { DataManager::SaveUnlock(6, SystemLanguage::French, GameMode::Normal); });
    Tap("ButtonSetting");
    Tap("Language");
    Tap("FRANÇAIS");
    EXPECT_TRUE(Sees("Langue"));
    EXPECT_TRUE(Sees("Niveau 7"));

    Launch();
    EXPECT_EQ(State()["unlock"], 6);
    Tap("ButtonSetting");
    Tap("Langue");
    Tap("ENGLISH");
    EXPECT_TRUE(Sees("Level 42"));
}

TEST_F(AppDialogs, OnlyFiveStarsLeadToTheStore) {
    options.device.country = "DE";
    AskForRating(9);
    Tap("ButtonRate");
    EXPECT_EQ(State()["dialog"], "Rate");
    Tap("Star3");
    Tap("ButtonRate");
    EXPECT_TRUE(HasRated());
    EXPECT_THAT(openedAddresses, ElementsAre());

    AskForRating(10);
    const int coins = State()["coins"];
    Tap("Later");
    EXPECT_FALSE(HasRated());
    ControlMain::Instance->ShowRate();
    // No star is tapped this time, and the button still leads to the store. Two taps pay the 200
    // coins and open the address only once.
    Do("wait 1; tap ButtonRate; tap ButtonRate");
    EXPECT_EQ(State()["coins"], coins + 200);
    EXPECT_THAT(openedAddresses, ElementsAre(EndsWith(std::string(BuildSettings::packageName))));
}

TEST_F(AppDialogs, ASuggestedUpdateGivesWayToTheGiftAndAForcedOneToNothing) {
    LaunchWithUpdate(1);
    EXPECT_EQ(State()["dialog"], "AppUpdate");
    Tap("Later");
    EXPECT_EQ(State()["dialog"], "Checkin");
    EXPECT_EQ(Do("back; state")["screen"], "Main");
    LaunchWithUpdate(1);
    EXPECT_EQ(State()["dialog"], "Checkin") << "it was to be suggested once";

    LaunchWithUpdate(100);
    // Neither the back key, a tap at the screen's edge nor Later gets rid of this one: the dialog
    // must still be there afterwards.
    Do("back; tap 20 1000; tap Later; wait 1");
    EXPECT_EQ(State()["dialog"], "AppUpdate");
    EXPECT_THAT(openedAddresses, ElementsAre(EndsWith("?id=com.example.next%26x")));
}

TEST_F(AppDialogs, ThePromotedAppsTakeTurnsFromTheThirdDayOn) {
    for (const char* name : {"a", "b", "c"})
        options.promotedApps.push_back({name, std::string("com.example.") + name, Sprite::Solid()});
    options.device.installedApps = {"com.example.b"};
    LaunchAsVeteran(3);
    // The hours add up: 71 is an hour short of three days, and 2 more make 73, an hour past them.
    for (const auto& [hours, shown] : {std::pair{71, false}, {2, true}}) {
        Quit();
        now = now.AddSeconds(hours * 3600);
        LaunchAsVeteran(3);
        EXPECT_EQ(Sees("ButtonAppAd"), shown);
    }
    // The app b is installed and so is passed over, which makes the turns a, c and then a again.
    Do("tap ButtonAppAd; wait 10; tap ButtonAppAd; wait 10; tap ButtonAppAd");
    EXPECT_THAT(openedAddresses, ElementsAre(EndsWith(".a"), EndsWith(".c"), EndsWith(".a")));
}

}  // namespace
}  // namespace Quillmoor
