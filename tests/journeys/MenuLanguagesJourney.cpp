/*
 * Walks through the chapter, theme, unlock, shop and calendar screens once per language and checks
 * each for tidiness. Each screen is also painted, so that text which the fonts cannot draw shows
 * up as a warning.
 */
#include "journeys/Journey.h"
#include "menus/calendar/CanvasCalendar.h"

namespace Quillmoor {
namespace {

struct MenuLanguages : Journey, testing::WithParamInterface<const char*> {
    void ExpectTidy(std::string_view screen) {
        SCOPED_TRACE(screen);
        Do("wait 1");
        EXPECT_TRUE(Sees(screen));
        // Drawing is what finds a missing glyph or sprite, and warns of it.
        Engine::Current().Paint(960);
        ExpectTidyScreen();
    }
};

TEST_P(MenuLanguages, EveryScreenIsTidy) {
    // Has to be set before the launch, which starts the game on this device.
    options.device.language = GetParam();
    LaunchAsVeteran(14);

    Tap("ButtonLevel");
    ExpectTidy("TextChapter");
    Tap("ButtonBack");

    Tap("ButtonTheme");
    ExpectTidy("ImageCurrent");
    Tap("ImageLock");
    ExpectTidy("ButtonUnlock");

    Tap("ButtonShop");
    ExpectTidy("ImageMostPopular");
    Do("drag 540 1600 540 300");
    ExpectTidy("7300");
    // The themes, the unlock offer and the shop were opened on top of each other and none was
    // closed, hence three taps.
    for (int overlay = 0; overlay < 3; ++overlay) Tap("ButtonBack");

    CanvasCalendar::Instance->ShowCanvasCalendar(CanlendarRequestSource::Main);
    ExpectTidy("ImageTips");
}

INSTANTIATE_TEST_SUITE_P(All, MenuLanguages,
                         testing::Values("English", "Spanish", "French", "German", "Japanese", "Korean", "Thai"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace Quillmoor
