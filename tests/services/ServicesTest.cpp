/*
 * Drives the language, theme, sound and reminder components in a bare scene and checks what they
 * announce, play, schedule and save. Each fixture adds its component to the scene and collects the
 * callbacks in a list, so that the tests can compare whole sequences, including their order. Time
 * passes only when a test runs frames or sets the clock, which makes delays exact. The reminder
 * fixture builds on the language one, because the hint word is saved per language.
 */
#include "analytics/FlurryAnalyticsManager.h"
#include "base/Strings.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "save/DataManager.h"
#include "services/ControlLocalization.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"
#include "services/ControlTheme.h"
#include "services/ImageLocalization.h"
#include "services/ImageTheme.h"
#include "services/LocalizationManager.h"
#include "services/TextLocalization.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;

class Languages : public GameDataTest {
protected:
    Languages() {
        control.InitLanguageInfo();
        control.ChangeLanguage(English);
        // Subscribed after the switch to English, so the list starts empty and holds only what a
        // test causes.
        control.OnLanguageChange.Subscribe(control, [this](const LanguageInfo& info) { changes.push_back(info.name); });
    }

    ControlLocalization& control = Add<ControlLocalization>();
    std::vector<std::string> changes;
};

TEST_F(Languages, WidgetsAndSavesFollowASwitch) {
    auto& text = Add<TextLocalization>();
    text.key = "Level";
    text.insertStrings = {"7"};
    auto& image = Add<ImageLocalization>();
    image.spriteName = "jiangli1";
    // A widget destroyed before its first frame; the switch below must cope with its being gone.
    Add<TextLocalization>().node().Destroy();
    RunFrames(1);
    EXPECT_EQ(text.GameText().text, "Level 7");

    control.ChangeLanguage(French);
    EXPECT_EQ(text.GameText().text, "Niveau 7");
    EXPECT_EQ(image.GameImage().sprite, Resources::LoadSprite("LocalizationImages/French/jiangli1"));
    EXPECT_EQ(DataManager::GetGameFilePath("file"), folder / "French/file");

    text.SetKey("no such key");
    image.SetSpriteName("no such sprite");
    EXPECT_EQ(text.GameText().text, "TEXT ERROR");
    EXPECT_FALSE(image.GameImage().sprite);
}

TEST_F(Languages, OnlyARealSwitchIsAnnouncedAndUnknownOnesMeanTheDefault) {
    // Starting from English, the first two calls change nothing, as Greek is not in the configured
    // list and falls back to English. Thai is announced once despite the repeat, and the last
    // Greek leads back to English, which is a real switch.
    for (const SystemLanguage language : {English, Greek, Thai, Thai, Greek}) control.ChangeLanguage(language);
    EXPECT_THAT(changes, ElementsAre("Thai", "English"));
    EXPECT_THAT(control.LanguageCollection(), ElementsAre(English, Spanish, French, German, Japanese, Korean, Thai));
}

class Themes : public GameDataTest {
protected:
    Themes() {
        FlurryAnalyticsManager::Initialize("", "");
        // The answer function exists only once Initialize has asked for readiness; calling it
        // earlier would throw.
        analytics.answerReadiness(AnalyticsService::Status::Available);
        // Makes a callback that appends its name to the steps, so one list shows the order across
        // the events and the checkout.
        const auto note = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
        control.OnThemeChange.Subscribe(control, note("changed"));
        control.SetCanvasBackground(control, note("background"));
        control.checkout = {
            [this] { return gold; }, [this](int price) { gold -= price; }, note("shop"), note("keep"), note("back"),
            note("dialog")};
    }

    // A skin has the same name in each set and differs only in its folder: set 2 and "panel" give
    // Themes/UI/UI2/panel.
    static SpritePtr Skin(int set, std::string_view name) {
        return Resources::LoadSprite(fmt::format("Themes/UI/UI{}/{}", set, name));
    }

    ControlTheme& control = Add<ControlTheme>();
    const std::vector<ThemeInfo>& themes = GameConfig::Current().theme.themeInfos;
    std::vector<std::string> steps;
    int gold = 0;
};

TEST_F(Themes, SavedStateIsFittedToTheConfiguredList) {
    DataManager::SaveCurrentTheme(99);
    DataManager::SaveThemeUnlock({true, false, true});
    control.Init();
    EXPECT_EQ(control.GetCurrentTheme().index, 0);
    // Index 99 falls back to theme 0, and the three saved entries are padded with locked ones to
    // the nine configured themes.
    EXPECT_THAT(control.GetUnlockThemes(), ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(analytics.events, ElementsAre("ThemeUsed which=0"));
}

TEST_F(Themes, APreviewReskinsEveryPartButIsNotSaved) {
    control.Init();
    auto& widget = Add<ImageTheme>();
    widget.image = Add<Image>();
    widget.image->sprite = Skin(0, "panel");
    widget.imageBackground = Add<Image>();
    widget.button = Add<Button>();
    widget.button->targetImage = Add<Image>();
    widget.button->targetImage->sprite = Skin(0, "button_primary");
    widget.button->pressedSprite = Skin(0, "button_primary_pressed");
    RunFrames(1);
    // Subscribed after the first frame, so whatever that frame announces stays out of the steps.
    widget.imageQuad.Subscribe(widget, [&] { steps.emplace_back("tile"); });

    control.ChangeTheme(themes[2], true);
    EXPECT_EQ(widget.image->sprite, Skin(2, "panel"));
    EXPECT_EQ(widget.imageBackground->sprite->name, "background2");
    EXPECT_EQ(widget.button->targetImage->sprite, Skin(2, "button_primary"));
    EXPECT_EQ(widget.button->pressedSprite, Skin(2, "button_primary_pressed"));
    EXPECT_EQ(control.ThemeColor, Color(GameConfig::Current().theme.themeColors[2]));
    EXPECT_FALSE(preferences.HasKey("game_current_theme"));

    // Keeping the theme already on preview saves it without dressing the parts again: both calls
    // together leave a single run of steps.
    control.ChangeTheme(themes[2], false);
    EXPECT_EQ(preferences.GetInt("game_current_theme"), 2);
    EXPECT_THAT(steps, ElementsAre("tile", "background", "changed"));

    // A sprite handed over later may still come from another set; the widget swaps it for its
    // counterpart in the current one.
    widget.SetImageSprite(Skin(0, "card"));
    EXPECT_EQ(widget.image->sprite, Skin(2, "card"));
}

TEST_F(Themes, BuyingNeedsTheWholePrice) {
    control.Init();
    // One coin short, so the shop opens and nothing is unlocked. The extra coin below makes the
    // price exact and leaves 0.
    gold = themes[1].themePrice - 1;
    control.UnlockTheme(themes[1]);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("shop"));
    EXPECT_FALSE(control.GetUnlockThemes()[1]);

    ++gold;
    control.UnlockTheme(themes[1]);
    // The purchase is kept before the new theme is applied, and the dialog comes last, after two
    // steps back.
    EXPECT_THAT(steps, ElementsAre("keep", "background", "changed", "back", "back", "dialog"));
    EXPECT_EQ(gold, 0);
    EXPECT_TRUE(DataManager::LoadThemeUnlock().at(1));
    EXPECT_EQ(DataManager::LoadCurrentTheme(0), 1);
    EXPECT_EQ(analytics.events.back(), "ThemeUnlocked which=1");
}

class Sound : public GameDataTest {
protected:
    Sound() {
        Audio::Current().onEffect.Subscribe(control, [this](std::string_view clip) {
            // Checks at each effect that the clip is really among the resources, so a misspelt
            // name fails in whichever test plays it.
            EXPECT_TRUE(Resources::Exists(clip)) << clip;
            played.push_back(ReplaceAll(clip, "Sounds/", ""));
        });
    }

    ControlSound& control = Add<ControlSound>();
    std::vector<std::string> played;
};

TEST_F(Sound, SelectionsClimbTheListAndStayAtItsEnds) {
    // The clip index is the letter count less one, held between 0 and 9: 0 and 1 letters both give
    // Select0, 2 gives Select1 and 50 gives Select9.
    for (const int letters : {0, 1, 2, 50}) control.PlaySelect(letters);
    control.PlayCancelSelect(50);
    EXPECT_THAT(played, ElementsAre("Select0", "Select0", "Select1", "Select9", "CancelSelect9"));
}

TEST_F(Sound, SequencesTakeTheirTime) {
    control.PlayBonusFound();
    control.PlayBonusComplete();
    // At 60 frames a second, 11 frames are about 0.18 seconds, too early for the collecting sound.
    // Frame 59 still has it as the last one, and frame 60, a full second in, brings the reward.
    RunFrames(11);
    EXPECT_THAT(played, ElementsAre("BonusFound", "BonusComplete"));
    RunFrames(48);
    EXPECT_EQ(played.back(), "BonusCollect");
    RunFrames(1);
    EXPECT_EQ(played.back(), "BonusReward");

    played.clear();
    control.PlayTileDrop();
    // The first drop sounds at once, without waiting for a frame; the other seven follow within
    // half a second and go through the four clips twice.
    EXPECT_EQ(played.size(), 1);
    RunFrames(30);
    EXPECT_EQ(Join(played, " "), "TileDrop0 TileDrop1 TileDrop2 TileDrop3 TileDrop0 TileDrop1 TileDrop2 TileDrop3");
}

TEST_F(Sound, ASwitchSilencesWhatIsPendingAndOutlivesTheLaunch) {
    control.PlayBonusFound();
    control.SetSoundEnable(false);
    RunFrames(30);
    EXPECT_THAT(played, ElementsAre("BonusFound"));

    // Lifts the mute on the shared Audio, so the new component has to learn from the save that
    // sound is off. Music was not touched and stays on.
    Audio::Current().MuteEffects(false);
    const auto& next = Add<ControlSound>();
    EXPECT_FALSE(next.SoundEnable());
    EXPECT_TRUE(next.MusicEnable());
}

class Reminders : public Languages {
protected:
    // Runs one frame in which no time passes, so the components have started at 10:00 before a
    // test moves the clock.
    Reminders() { engine.Step(0); }

    /// Leaves at that time and comes back.
    std::vector<NotificationScheduler::Request> LeaveAt(DateTime time) {
        clock.SetNow(time);
        engine.SetPaused(Engine::PauseReason::InBackground, true);
        engine.SetPaused(Engine::PauseReason::InBackground, false);
        // Hands over the requests and empties the list, so each call returns only what its own
        // departure scheduled.
        return std::exchange(notifications.requests, {});
    }

    ControlNotification& reminders = Add<ControlNotification>();
};

TEST_F(Reminders, AreDueAtTheLaunchsTimeOfDay) {
    constexpr double hour = 3600;
    // The launch was at 10:00, so leaving at 10:00 gives no delay and leaving at 9:00 gives one
    // hour. At 11:30 that time has passed: the next 10:00 is 22.5 hours away and the second
    // reminder comes a day later, after 46.5.
    EXPECT_EQ(LeaveAt({2026, 3, 14, 10}).at(0).delaySeconds, 0);
    const auto withoutHint = LeaveAt({2026, 3, 17, 9});
    // Stops the test here on a wrong size, as the element read next would not exist.
    ASSERT_EQ(withoutHint.size(), 1);
    EXPECT_EQ(withoutHint[0].delaySeconds, hour);
    EXPECT_EQ(withoutHint[0].title, "Quillmoor");

    reminders.SetHintWord("TREE");
    const auto both = LeaveAt({2026, 3, 17, 11, 30});
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].id, 1);
    EXPECT_EQ(both[0].delaySeconds, 22.5 * hour);
    EXPECT_EQ(both[1].id, 2);
    EXPECT_EQ(both[1].delaySeconds, 46.5 * hour);
    EXPECT_THAT(both[1].message, testing::HasSubstr("TREE"));
    EXPECT_EQ(DataManager::LoadHintWord(English), "TREE");
}

TEST_F(Reminders, SwitchedOffTheyOnlyClearTheArea) {
    reminders.SetNotificationEnable(false);
    EXPECT_THAT(LeaveAt(Now()), IsEmpty());
    // Splitting gives one piece more than there are matches, hence the subtraction.
    EXPECT_EQ(Split(*File("reminders.jsonl"), "cancelAll").size() - 1, 3) << "at launch, on leaving and on returning";
    EXPECT_FALSE(DataManager::LoadNotifications(true));
}

}  // namespace
}  // namespace Quillmoor
