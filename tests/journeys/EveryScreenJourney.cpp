/*
 * Runs one long tour of screens and dialogs for each setting of language, screen size, adverts and
 * theme, checking the texts at every stop. Options and saves are put in place before the launch;
 * then Visit opens, paints, checks and closes the stops in order. Some stops stay open because the
 * next one starts from them, so a stop's closing command and its successor belong together.
 */
#include <cstdlib>

#include "journeys/Journey.h"
#include "menus/calendar/CanvasCalendar.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"

namespace Quillmoor {
namespace {

// One row is one run of the tour. The language also names the test, so it must be unique and made
// of characters that GoogleTest allows in a name.
struct Setting {
    const char* language;
    Vec2 screenSize;
    AdvertsMode adverts;
    int theme;
    /// The developer overlay stands over every screen.
    bool devOverlay = false;
};

/// Opens every screen and dialog. A missing sprite, glyph or template logs a warning, which fails the test.
/// With SHOTS naming a folder, it leaves a screenshot of each there.
struct EveryScreen : Journey, testing::WithParamInterface<Setting> {
    struct Stop {
        const char* name;
        std::function<void()> open;
        /// The commands that lead back.
        const char* close = "back";
        /// A name or a text that proves that the right screen is up.
        const char* landmark = nullptr;
    };

    void Visit(std::initializer_list<Stop> stops) {
        for (const auto& [name, open, close, landmark] : stops) {
            SCOPED_TRACE(name);
            open();
            Do("wait 3");
            // A stop without a landmark passes here; its own `open` may still check something, as
            // Dialog does.
            EXPECT_TRUE(!landmark || Sees(landmark));
            // Drawing is what finds a missing glyph or sprite.
            Engine::Current().Paint(960);
            ExpectTidyScreen();
            // The counter belongs to the fixture and runs on through all calls of Visit, so the
            // files sort in touring order, beginning with "English-01-Home.png".
            if (const char* folder = std::getenv("SHOTS"))
                Do(fmt::format("shot {}/{}-{:02}-{}.png", folder, GetParam().language, ++shots, name));
            Do(close);
            Do("wait 1");
        }
    }

    std::function<void()> Script(const char* commands) {
        // Only the pointer is captured and the commands run later, so they must outlive this call,
        // as string literals do.
        return [this, commands] { Do(commands); };
    }

    std::function<void()> Dialog(PopBoxEnum kind, const std::any& data = {}) {
        // `data` is copied into the closure, because the dialog opens only when Visit reaches the
        // stop.
        return [=, this] {
            CanvasPopBox::Instance->ShowPopBox(kind, data);
            EXPECT_EQ(State()["dialog"], ToString(kind));
        };
    }

    void WaitForTheBoard() {
        EXPECT_TRUE(driver().WaitUntil([&] { return State()["playable"] == true; }));
    }

    int shots = 0;
};

TEST_P(EveryScreen, IsTidy) {
    using enum PopBoxEnum;
    constexpr const char* stay = "wait 0";
    // The options take effect at the next launch, so all of them are set before it.
    options.device.language = GetParam().language;
    options.device.adverts = GetParam().adverts;
    options.screenSize = GetParam().screenSize;
    options.devOverlay = GetParam().devOverlay;
    LaunchAsVeteran(59, [] {
        DataManager::SaveCurrentTheme(GetParam().theme);
        // Theme 5 gives six flags with only the first and the last set. Theme 0 gives a single
        // flag, which is both.
        std::vector<bool> owned(GetParam().theme + 1);
        owned.front() = owned.back() = true;
        DataManager::SaveThemeUnlock(owned);
        FileManager::SetPrefString(FileManager::Prefs::configOnLineCache, R"("{}")");
    });
    // Read after the launch, as it asks the running game. With a video to offer, the shop stays
    // open at ShopEnd, because going back from it is what brings up FreeCoins; without one, "back"
    // simply closes it.
    const bool hasVideo = ControlMain::Instance->IsRewardLoaded();

    Visit({{"Home", Script(stay), stay},
           {"Levels", Script("tap ButtonLevel"), "back", "TextChapter"},
           {"Themes", Script("tap ButtonTheme"), stay, "ImageCurrent"},
           {"ThemePreview", [this] { Tap(LocalizationManager::Instance().GetText("Forest")); }, "back; wait 1; back",
            "ButtonUnlock"},
           {"Calendar", [] { CanvasCalendar::Instance->ShowCanvasCalendar(CanlendarRequestSource::Main); }, "back",
            "ImageTips"},
           {"Settings", Dialog(Settings)},
           {"Language", Dialog(Language)},
           {"Rate", Dialog(Rate)},
           {"AppUpdate", Dialog(AppUpdate)},
           {"ThemeUnlock", Dialog(ThemeUnlock)},
           {"Checkin", Dialog(Checkin), stay},
           {"CheckinOpen", Script("tap ButtonGift1")},
           {"Shop", Script("tap ButtonShop"), stay, "ImageMostPopular"},
           {"ShopEnd", Script("drag 540 1500 540 300"), hasVideo ? stay : "back", "7300"}});
    if (hasVideo) Visit({{"FreeCoins", Script("back"), stay}, {"FreeCoinsClaim", Script("tap ButtonWatch; wait 5")}});
    // Proves that the closing commands led home; ButtonStart is expected there.
    ASSERT_EQ(State()["screen"], "Main");

    Do("tap ButtonStart");
    WaitForTheBoard();
    // The dictionary is shown with a word that is really on this board, so the board must be ready
    // first.
    const std::string word = State()["words"][0];
    // With 59 levels finished, the first win is Level 60 and ends a chapter of ten. The second win
    // is then an ordinary one, which shows the other form of the completion screen.
    Visit({{"Level", Script("wait 1; tap ButtonHint"), stay},
           {"Preview", Script("tap ImagePicture")},
           {"BonusWords", Script("tap ButtonBonus")},
           {"AskMean", Dialog(AskMean)},
           {"Dictionary", Dialog(Dictionary, word)},
           {"AskBonusReward", Dialog(AskBonusReward)},
           {"ItemVideo", Dialog(ItemVideo, GameItemType::Shuffle)},
           {"SkipLevel", Dialog(SkipLevel)},
           {"ChapterComplete", Script("play 1"), stay},
           {"LevelComplete", Script("play 1"), "back; wait 4; back"}});
    ASSERT_EQ(State()["screen"], "Main");

    // Not every setting has to offer this button, so its stop is skipped where it is missing.
    if (Sees("ButtonBible")) Visit({{"Bible", Script("tap ButtonBible; wait 5; tap ButtonHint")}});
    Visit({{"Daily", Script("tap ButtonDaily; wait 5"), stay}, {"DailyComplete", Script("play 1"), stay}});
}

constexpr Setting settings[] = {
    {"English", {1080, 1920}, AdvertsMode::None, 0},  {"Spanish", {1080, 1920}, AdvertsMode::Demo, 1},
    {"French", {1080, 2400}, AdvertsMode::Demo, 2},   {"German", {1536, 2048}, AdvertsMode::Demo, 5},
    {"Japanese", {1080, 2400}, AdvertsMode::None, 4}, {"Korean", {1536, 2048}, AdvertsMode::None, 6, true},
    {"Thai", {1080, 1920}, AdvertsMode::Demo, 8},
};

// The empty prefix leaves names such as "EveryScreen.IsTidy/Thai".
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(settings),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace Quillmoor
