/*
 * Follows a theme from preview to purchase, and checks that a preview alone leaves no trace. The
 * current theme is read from the theme control, and a new launch shows which one was saved.
 */
#include "journeys/Journey.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "services/ControlTheme.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

struct Themes : Journey {
    static std::string Theme() { return ControlTheme::Instance->GetCurrentTheme().themeName; }
};

TEST_F(Themes, AThemeIsPreviewedRefusedBoughtAndKept) {
    // One coin short: the theme costs 150, so the first try to unlock it leads to the shop.
    LaunchAsVeteran(3, [] { DataManager::SaveGold(149); });
    Tap("ButtonTheme");
    Tap("Sunset");
    EXPECT_EQ(Theme(), "Sunset");
    Tap("ButtonUnlock");
    EXPECT_TRUE(Sees("Shop"));
    Tap("ButtonBack");
    EXPECT_TRUE(Sees("ButtonUnlock"));
    Tap("ButtonBack");
    EXPECT_EQ(Theme(), "Meadow");
    EXPECT_EQ(State()["coins"], 149);

    ControlMain::Instance->Bonus(1);
    Tap("Sunset");
    // The second tap finds no coins left, and must neither charge again nor open the shop over the
    // dialog.
    Do("tap ButtonUnlock; tap ButtonUnlock; wait 1");
    EXPECT_EQ(State()["dialog"], "ThemeUnlock");
    EXPECT_EQ(State()["coins"], 0);

    Launch();
    EXPECT_EQ(Theme(), "Sunset");
    for (const char* owned : {"Meadow", "Sunset"}) {
        Tap("ButtonTheme");
        Tap(owned);
        EXPECT_EQ(Theme(), owned);
        EXPECT_EQ(State()["screen"], "Main");
    }
}

TEST_F(Themes, APreviewIsNeverSavedAndNeverSellsThePreviousTheme) {
    LaunchAsVeteran(3);
    Tap("ButtonTheme");
    // Taken before the preview opens, so that the tap can land on Ocean directly after the back
    // key, without waiting for Night to close.
    const Vec2 ocean = playtest::FindVisible("Ocean")->bounds.Center();
    Tap("Night");
    Do("back");
    driver().Tap(ocean);
    Do("wait 1");
    EXPECT_EQ(playtest::FindVisible("TextThemeName")->text, "Ocean");
    EXPECT_FALSE(Sees("Night"));

    Launch();
    EXPECT_EQ(Theme(), "Meadow");
}

}  // namespace

}  // namespace Quillmoor
