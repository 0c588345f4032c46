/*
 * Pins down how game state is stored: small values as preferences under exact keys, the board in
 * progress as separate text files in a folder chosen by language and mode. Most cases save through
 * DataManager, compare the raw key or file, and load again; others plant damaged data and expect
 * the default. The fixture supplies the preferences, folder and clock, while Speak and Play set
 * the language and mode on which keys and folders depend. Exact forms matter because data already
 * stored under them must stay readable.
 */
#include "save/DataManager.h"
#include "support/GameDataTest.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

using namespace DataManager;
using enum SystemLanguage;
using enum GameMode;
using testing::ElementsAre;
using testing::IsEmpty;
using Saves = GameDataTest;

GameCore Board() {
    // Grid takes width before height, but its cells are addressed by row and then column.
    Grid grid(2, 1);
    grid(0, 0) = {u'É', 0, 0};
    grid(0, 1) = {u'L', 0, 1};
    return {grid, {{u"ÉL", 0}}, 7};
}

// Fills the nine files of a board in progress with values that differ from their defaults, so that
// a lost or damaged file shows. The bonus words need a named vector because saving with true
// empties it.
void SaveWholeBoard() {
    std::vector<std::string> bonusWords{"CAT", "ÉTÉ"};
    SaveGameData(Board());
    SaveGameLevel(7);
    SaveGameComplete({true, false, true});
    SaveHintCountSave(2);
    SaveMagnifiterCountSave(3);
    SaveMagnifiterNoSave(0);
    SaveCanvasQuadOffset(-67.3f);
    SaveListBonusWords(bonusWords, false);
    SaveGoldQuadPoint({{{3, 5}, true}, {{4, 0}, false}});
}

TEST_F(Saves, NumbersAreStoredUnderTheirExactKeys) {
    // Only the keys expected to begin with German take the current language; the lambdas below
    // name their own. Normal mode adds nothing to a key, while the other modes add their name
    // after the language.
    Speak(German);
    const std::pair<const char*, std::function<void(int)>> cases[] = {
        {"game_gold", SaveGold},
        {"game_reset", SaveResetCount},
        {"game_hint", SaveHintCount},
        {"game_magnifier", SaveMagnifierCount},
        {"game_ads", SaveIsBuyAds},
        {"game_music", SaveMusic},
        {"game_sound", SaveSound},
        {"game_notifications", SaveNotifications},
        {"game_current_theme", SaveCurrentTheme},
        {"bonus_button_guide", SaveBonusButtonGuide},
        {"first_install_version", SaveFirstInstallVersion},
        {"update_remind_times", SaveUpdateRemindTimes},
        {"German_game_bonus_count", SaveBonusWordsCount},
        {"German_game_bonus_need", SaveBonusNeedCount},
        {"German_game_bonus_gold", SaveBonusGold},
        {"English_game_unlock", [](int n) { SaveUnlock(n, English, Normal); }},
        {"French_BibleMode_game_complete", [](int n) { SaveIsAllComplete(n, French, Bible); }},
        {"Thai_DailyChallenge_level_preset_enable", [](int n) { SaveLevelPresetEnable(n, Thai, DailyChallenge); }},
        {"game_item_Shuffle_enable", [](int n) { SaveGameItemEnable(GameItemType::Shuffle, n); }},
    };
    for (const auto& [key, save] : cases) {
        // Checked before saving, so that the value found afterwards must come from this call and
        // not from an earlier row.
        EXPECT_FALSE(preferences.HasKey(key)) << key;
        save(1);
        EXPECT_EQ(preferences.GetInt(key), 1) << key;
    }
}

TEST_F(Saves, TextsAndRecordsHaveTheirExactForms) {
    SaveDailyRewardTime({2024, 5, 7, 14, 3, 9});
    SaveGuideInfo(GuideType::WordDefinition, Bible);
    SaveThemeUnlock({true, false});
    SaveAskMeans({"CAT"}, English, Bible);
    SaveHintWord("ÉTÉ", French);
    SaveContrastInfo({"TH", Thai, FullAdIntervalType::Type3});
    SaveAdjustInfo({14, {{French, {3, 1}}}});
    SaveData(FileManager::Prefs::configOnLineCache, std::string(R"({"a":1})"));
    using Timings = std::map<GameMode, std::map<SystemLanguage, std::pair<int, float>>>;
    const Timings timings{{Bible, {{Korean, {4, 0.1f}}}}};
    SaveData("timings", timings);

    // Dates put the month first, so 05/07/2024 is 7 May. Languages are numbers in the contrast
    // record but names as map keys, and pairs become Item1 and Item2. A string passed to SaveData
    // is encoded as JSON once more, hence the quotes and backslashes around the cache.
    const std::pair<const char*, const char*> stored[] = {
        {"game_daily_reward", "05/07/2024 14:03:09"},
        {"BibleMode_guide_info", "WordDefinition"},
        {"game_theme_unlock", "[true,false]"},
        {"English_BibleMode_game_ask_means", R"(["CAT"])"},
        {"French_game_hint_word", "ÉTÉ"},
        {"reward_contrast_info", R"({"country":"TH","language":36,"fullAdIntervalType":3})"},
        {"adjust_info", R"({"levelPassProgress":14,"languageInfos":{"French":{"passedCount":3,"adsCount":1}}})"},
        {"config_online_cache", R"("{\"a\":1}")"},
        {"timings", R"({"Bible":{"Korean":{"Item1":4,"Item2":0.1}}})"},
    };
    for (const auto& [key, text] : stored) EXPECT_EQ(preferences.GetString(key), text);

    EXPECT_EQ(LoadDailyRewardTime(), DateTime(2024, 5, 7, 14, 3, 9));
    EXPECT_EQ(LoadGuideInfo(Bible), GuideType::WordDefinition);
    EXPECT_EQ(LoadGuideInfo(Normal), GuideType::None);
    EXPECT_THAT(LoadAskMeans(English, Bible), ElementsAre("CAT"));
    EXPECT_EQ(LoadData("timings", Timings()), timings);
}

TEST_F(Saves, AFreshInstallAnswersDefaultsWithoutStoringThem) {
    preferences.room = 0;
    EXPECT_EQ(LoadGold(), GameConfig::Current().game.initialGold);
    EXPECT_EQ(LoadResetCount(), GameConfig::Current().game.initialItem);
    EXPECT_EQ(LoadBonusNeedCount(), 5);
    EXPECT_EQ(LoadBonusGold(), 10);
    EXPECT_EQ(LoadLevelPresetEnable(English, Normal), -1);
    EXPECT_TRUE(LoadMusic(true));
    EXPECT_THAT(LoadThemeUnlock(), ElementsAre(true));
    // With no month saved, the answer is an empty record for the clock's current month.
    EXPECT_EQ(LoadMonthCollect(), MonthCollectInfo(2026, 3));
    EXPECT_EQ(preferences.room, 0);

    preferences.store.SetInt("game_music", 2);
    // A stored 2 reads as off and does not fall back to the default passed in.
    EXPECT_FALSE(LoadMusic(true));
}

TEST_F(Saves, DamagedPreferencesReadAsNeverSaved) {
    const std::string tooDeep(100000, '[');
    // The date has the right shape but no such month or day, and the last text nests 100000
    // arrays, which must be refused and not followed to the end.
    for (const std::string_view garbage : {"{oops", "null", "[1]", "13/45/2024 00:00:00", tooDeep.c_str()}) {
        for (const char* key : {"game_daily_reward", "guide_info", "game_theme_unlock", "English_game_ask_means",
                                "reward_contrast_info", "adjust_info", "game_month_collect"}) {
            preferences.SetString(key, garbage);
        }
        EXPECT_EQ(LoadDailyRewardTime(), DateTime());
        EXPECT_EQ(LoadGuideInfo(Normal), GuideType::None);
        EXPECT_THAT(LoadThemeUnlock(), ElementsAre(true));
        EXPECT_THAT(LoadAskMeans(English, Normal), IsEmpty());
        EXPECT_FALSE(LoadContrastInfo());
        EXPECT_FALSE(LoadAdjustInfo());
        EXPECT_EQ(LoadMonthCollect(), MonthCollectInfo(2026, 3));
    }
}

TEST_F(Saves, RecordsOutOfRangeReadAsNeverSaved) {
    preferences.SetString("reward_contrast_info", R"({"country":"TH","language":36,"fullAdIntervalType":5})");
    EXPECT_FALSE(LoadContrastInfo());
    // 4294967297 is 2^32 + 1 and would turn into a plausible 1 if it were cut to 32 bits.
    for (const char* text : {R"({"levelPassProgress":-1})", R"({"levelPassProgress":4294967297})",
                             R"({"languageInfos":{"Klingon":{}}})", R"({"languageInfos":{"Thai":{"adsCount":-4}}})"}) {
        preferences.SetString("adjust_info", text);
        EXPECT_FALSE(LoadAdjustInfo()) << text;
    }
    // The second record is refused because February 2026 needs 28 entries and it has one.
    for (const char* text : {R"({"year":2026,"month":13,"infos":[]})", R"({"year":2026,"month":2,"infos":[{}]})"}) {
        preferences.SetString("game_month_collect", text);
        EXPECT_EQ(LoadMonthCollect(), MonthCollectInfo(2026, 3)) << text;
    }
}

TEST_F(Saves, AMonthKeepsEachDaysLevelAndPurchase) {
    MonthCollectInfo month(2024, 2);
    // February 2024 has 29 days, and infos holds one entry for each.
    ASSERT_EQ(month.infos.size(), 29);
    auto& day = month.infos[0];
    day.Buy(English);
    // Buying creates the day's entry without a level, and setting the level later must keep the
    // purchase.
    EXPECT_EQ(day.GetLevel(English), -1);
    day.SetLevel(English, 57);
    EXPECT_TRUE(day.IsBought(English));
    EXPECT_EQ(day.GetLevel(French), -1);

    SaveMonthCollect(month);
    EXPECT_THAT(*preferences.GetString("game_month_collect"),
                testing::StartsWith(R"({"year":2024,"month":2,"infos":[{"starCollected":false,"challengeLevels":)"
                                    R"({"English":{"Item1":57,"Item2":true}}},{"starCollected":false,)"));
    EXPECT_EQ(LoadMonthCollect(), month);
}

TEST_F(Saves, EachItemChangeIsAnnouncedOnce) {
    // Saved before the subscription, so it does not add to the count.
    SaveHintCount(2);
    const Tracked listener;
    int announced = 0;
    UpdateItemCount.Subscribe(listener, [&] { ++announced; });

    AddItemCount(GameItemType::Hint, 3);
    // Shuffle is kept as the reset count. Nothing was saved for it, so the removal starts from the
    // initial amount. Gold is not an item and announces nothing.
    RemoveItemCount(GameItemType::Shuffle, 1);
    SaveGold(1);

    const int initial = GameConfig::Current().game.initialItem;
    EXPECT_EQ(LoadHintCount(), 5);
    EXPECT_EQ(LoadResetCount(), initial - 1);
    EXPECT_EQ(LoadMagnifierCount(), initial);
    EXPECT_EQ(announced, 2);
}

TEST_F(Saves, OnceOnlyValuesKeepTheirFirst) {
    SaveFirstOpenTime();
    clock.Advance(5000);
    SaveFirstOpenTime();
    EXPECT_EQ(LoadFirstOpenTime(), DateTime(2026, 3, 14, 10));

    DoSaveFirstInstallVersion();
    EXPECT_EQ(LoadFirstInstallVersion(), BuildSettings::versionCode);
    // A direct save does overwrite; only DoSaveFirstInstallVersion leaves an existing value alone.
    SaveFirstInstallVersion(7);
    DoSaveFirstInstallVersion();
    EXPECT_EQ(LoadFirstInstallVersion(), 7);
}

TEST_F(Saves, ProgressFitsAListThatGrewOrShrank) {
    // Ten chapters end at level 99. A completed 50 means that the list has grown, so 51 opens and
    // the completion is withdrawn, while 120 is fitted to 99 and counts as complete. The stored
    // number is mostly corrected too, but an already complete 120 keeps its value, and so does 12
    // when there are no chapters.
    const struct {
        int chapters, unlock;
        bool complete;
        GameUnlockData fitted;
        int stored;
    } cases[] = {
        {10, 50, true, {50, 51, false}, 51},     {10, 99, true, {99, 99, true}, 99},
        {10, 120, false, {99, 99, true}, 99},    {60, 299, true, {299, 300, false}, 300},
        {60, 300, true, {300, 300, false}, 300}, {70, 598, true, {598, 598, false}, 598},
        {70, 599, true, {599, 600, false}, 600}, {10, 120, true, {99, 99, true}, 120},
        {0, 12, false, {0, 0, false}, 12},       {10, -1, true, {0, 0, false}, 0},
    };
    for (const auto& c : cases) {
        SaveUnlock(c.unlock, French, Bible);
        SaveIsAllComplete(c.complete, French, Bible);
        // Loading also writes the correction back, so it must come before the two plain loads that
        // check what is stored.
        EXPECT_EQ(LoadUnlockData(French, Bible, c.chapters), c.fitted) << c.unlock;
        EXPECT_EQ(LoadUnlock(French, Bible), c.stored);
        EXPECT_EQ(LoadIsAllComplete(French, Bible), c.fitted.isAllComplete);
    }
}

TEST_F(Saves, ABoardIsWrittenToTheByteAndReadBack) {
    SaveWholeBoard();
    EXPECT_EQ(File("game_game_data.txt"), Board().ToJson());
    EXPECT_EQ(File("game_game_level.txt"), "7");
    // The length is given because the middle byte is zero and would otherwise end the string.
    EXPECT_EQ(File("game_game_complete.txt"), std::string("\1\0\1", 3));
    EXPECT_EQ(File("game_HintCount.txt"), "2");
    EXPECT_EQ(File("game_MagnifiterCount.txt"), "3");
    EXPECT_EQ(File("game_MagnifiterNo.txt"), "0");
    EXPECT_EQ(File("game_canvas_offset.txt"), "-67.3");
    EXPECT_EQ(File("game_bonus_words.txt"), "CAT ÉTÉ");
    EXPECT_EQ(File("game_game_gold_quad_point.txt"), R"x(["(i:3,j:5)","(i:4,j:0)"])x");

    EXPECT_EQ(LoadGameData(), Board());
    EXPECT_EQ(LoadGameComplete(), (std::vector{true, false, true}));
    EXPECT_EQ(LoadMagnifiterNoSave(), 0);
    EXPECT_EQ(LoadCanvasQuadOffset(), -67.3f);
    // Only the points are written, not their flags, so {4,0} was saved with false and comes back
    // with true.
    EXPECT_EQ(LoadGoldQuadPoint(), (std::map<Point, bool>{{{3, 5}, true}, {{4, 0}, true}}));

    auto words = LoadListBonusWords();
    EXPECT_THAT(words, ElementsAre("CAT", "ÉTÉ"));
    SaveListBonusWords(words, true);
    ClearMagnifiterNoSave();
    // Passing true empties the caller's list as well as the stored one.
    EXPECT_THAT(words, IsEmpty());
    EXPECT_EQ(File("game_bonus_words.txt"), "");
    EXPECT_EQ(File("game_MagnifiterNo.txt"), "");
}

TEST_F(Saves, EachLanguageModeAndDayHasItsOwnFolder) {
    const std::tuple<SystemLanguage, GameMode, std::string> cases[] = {
        {English, Bible, "BibleMode"},
        {English, DailyChallenge, "DailyChallenge/DailyChallenge_7"},
        {French, Normal, "French"},
        {French, DailyChallenge, "French/DailyChallenge/DailyChallenge_7"},
    };
    for (const auto& [language, mode, subfolder] : cases) {
        Speak(language);
        Play(mode, 7);
        // Level 4 was saved in the folder before this one, so -1 shows that the folders share
        // nothing.
        EXPECT_EQ(LoadGameLevel(), -1);
        SaveGameLevel(4);
        EXPECT_EQ(File(subfolder + "/game_game_level.txt"), "4");
    }
    SaveFirstEnterLevel(4, Bible);
    EXPECT_EQ(File("BibleMode/game_first_level_4.txt"), "");
    EXPECT_TRUE(IsFirstEnterLevel(4, Normal));

    // Clears the challenge folders of the listed languages, French's nested one included, and
    // leaves the ordinary level file beside it.
    ClearAllDailyChallengeData(GameConfig::Current().localization.languages);
    EXPECT_FALSE(Disk::IsFolder(folder / "DailyChallenge"));
    EXPECT_THAT(Disk::List(folder / "French"), ElementsAre("game_game_level.txt"));
}

TEST_F(Saves, EachFileReplacedByGarbageReadsAsItsDefault) {
    // French is the answer for an unreadable language file, so the language saved in the loop has
    // to be another one.
    const std::pair<const char*, bool (*)()> isDefault[] = {
        {"game_game_data.txt", [] { return !LoadGameData(); }},
        {"game_game_level.txt", [] { return LoadGameLevel() == -1; }},
        {"game_game_complete.txt", [] { return !LoadGameComplete(); }},
        {"game_HintCount.txt", [] { return LoadHintCountSave() == 0; }},
        {"game_MagnifiterCount.txt", [] { return LoadMagnifiterCountSave() == 0; }},
        {"game_MagnifiterNo.txt", [] { return LoadMagnifiterNoSave() == -1; }},
        {"game_canvas_offset.txt", [] { return LoadCanvasQuadOffset() == 0; }},
        {"game_bonus_words.txt", [] { return LoadListBonusWords().empty(); }},
        {"game_game_gold_quad_point.txt", [] { return LoadGoldQuadPoint().empty(); }},
        {"game_language.txt", [] { return LoadLanguage() == French; }},
        {"game_challenge.txt", [] { return LoadDailyChallengeInfo() == DailyChallengeInfo::GetDefaultValue(); }},
    };
    std::string noise(300, '\0');
    for (char& byte : noise) byte = static_cast<char>(Sources::random().Next());

    for (const std::string& garbage : {noise, std::string(), std::string("{\"data\":[[\n\xff")}) {
        for (const auto& damaged : isDefault) {
            // All files are written afresh for each damaged one, so no earlier round can influence
            // the checks.
            SaveWholeBoard();
            SaveLanguage();
            SaveDailyChallengeInfo({.level = 3});
            Disk::Write(folder / damaged.first, garbage);
            // Just the damaged file may read as its default; the ten others must still give what
            // was saved.
            for (const auto& [name, check] : isDefault) EXPECT_EQ(check(), name == damaged.first) << name;
        }
    }
}

TEST_F(Saves, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    SaveGameLevel(4);
    // A folder under the temporary name blocks the write, which therefore fails before the real
    // file is touched.
    Disk::CreateFolder(folder / "game_game_level.txt.tmp");
    const LogCapture log;
    SaveGameLevel(5);
    EXPECT_TRUE(log.Has("Cannot write"));
    EXPECT_EQ(LoadGameLevel(), 4);
}

TEST_F(Saves, TheChallengeRecordReadsWhatOlderVersionsWrote) {
    SaveDailyChallengeInfo(DailyChallengeInfo::GetDefaultValue());
    EXPECT_EQ(File("game_challenge.txt"),
              R"({"time":"0001-01-01T00:00:00","language":0,"level":-1,"isCompleted":false})");
    // The time has seven decimals and a zone offset, and the language is a number. Only the date
    // is compared, so the time of day is left open.
    Disk::Write(folder / "game_challenge.txt",
                R"({"time":"2024-05-17T14:03:09.1234567+08:00","language":34,"level":120,"isCompleted":true})");
    const DailyChallengeInfo info = LoadDailyChallengeInfo();
    EXPECT_EQ(info.time.Date(), DateTime(2024, 5, 17));
    EXPECT_EQ(info.language, Spanish);
}

TEST_F(Saves, TheLanguageIsTheSavedOneOrTheDevicesOrEnglishForOldPlayers) {
    EXPECT_EQ(LoadLanguage(), French);
    SaveGold(1);
    // Saved gold marks an old player, but the empty file left by the first load still leads to the
    // device's language. Once that file is deleted, the gold alone decides and the answer is
    // English.
    EXPECT_EQ(LoadLanguage(), French) << "the first load leaves an empty file behind";
    FileManager::DeleteFile(FileManager::Files::language, English);
    EXPECT_EQ(LoadLanguage(), English);

    Speak(Thai);
    SaveLanguage();
    EXPECT_EQ(File("game_language.txt"), "Thai");
    EXPECT_EQ(LoadLanguage(), Thai);
}

}  // namespace
}  // namespace Quillmoor
