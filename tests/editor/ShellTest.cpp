/*
 * Drives the level editor as a user would, with keys, taps, drags and typed text, and judges it by
 * its labels, its messages and the files in its data folder. A test puts or removes files first
 * where the launch must find them so, then calls Launch and acts. Reading Messages() also empties
 * it, so a bare call discards lines that the next expectation must not see. Several tests turn on
 * unsaved changes, which hold the current level unless autosave is on.
 */
#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "base/Strings.h"
#include "editor/EditorTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace testing;

class Shell : public EditorTest {
protected:
    // Leaves a preset, a word and a picture unsaved, the three that autosave later reports one by
    // one. The mask and pin are moved in the picture editor, so it is opened and left again, and
    // any messages made on the way are dropped.
    void ChangeEverything() {
        Drag("Letter0_0", "Tile5_0");
        Choose("DropdownEditor", "Picture");
        Drag("PictureMask", OnPicture({60, 0}));
        MovePin("CAT", {0, 0});
        Choose("DropdownEditor", "Word");
        Messages();
    }
};

TEST_F(Shell, TheLevelAskedForIsClampedToThoseThatExist) {
    Launch();
    EXPECT_THAT(Messages(), ElementsAre("English Normal level 1 loaded."));
    for (const auto& [typed, loaded] : {std::pair("2", 2), {"", 1}, {"99", 3}, {"-4", 1}}) {
        Enter("InputLevel", typed);
        Tap("ButtonLoad");
        EXPECT_EQ(TextOf("TextLevel"), fmt::format("Level {}", loaded)) << typed;
    }
    Messages();
    // From level 1, Left stays at 1 and the third Right stays at 3, yet both still load and
    // report. With the button, five inputs give levels 1, 2, 3, 3 and 2.
    for (const char* key : {"Left", "Right", "Right", "Right"}) Key(key);
    Tap("ButtonPrevious");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("level 1"), HasSubstr("level 2"), HasSubstr("level 3"),
                                        HasSubstr("level 3"), HasSubstr("level 2")));
    Choose("DropdownLanguage", "French");
    Tap("ButtonLoad");
    EXPECT_EQ(TextOf("TextLevel"), "Niveau 1");
}

TEST_F(Shell, AFieldKeepsTheArrowKeysAndHandsOverItsTextWhenLeft) {
    Launch();
    Messages();
    Tap("InputLevel");
    Input::Current().Type("x2");
    driver->Frame();
    // The typed text has replaced the old, so the field holds x2. Left puts the caret before the 2
    // and Backspace takes the x, which leaves 2. Had Left also changed the level, there would be a
    // second message.
    for (const char* key : {"Left", "Backspace"}) Key(key);
    Tap("ButtonLoad");
    EXPECT_THAT(Messages(), ElementsAre("English Normal level 2 loaded."));

    Enter("InputLevel", "two");
    EXPECT_THAT(Messages(), ElementsAre("'two' is not a number."));
    EXPECT_EQ(TextOf("InputLevel/Text"), "2");
}

TEST_F(Shell, UnsavedChangesSilentlyHoldTheLevel) {
    Launch();
    ChangeEverything();
    Key("Right");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(TextOf("TextLevel"), "Level 1");
    // Only the request moves on: the field shows 2 while level 1 stays loaded.
    EXPECT_EQ(TextOf("InputLevel/Text"), "2");
    EXPECT_FALSE(Disk::IsFolder(data / "Presets"));
}

TEST_F(Shell, AutosaveSavesEverythingBeforeItLoads) {
    Launch({"-AutoSave"});
    ChangeEverything();
    Key("Right");
    EXPECT_THAT(Messages(), ElementsAre("English Normal level 1 preset saved.", "English Normal level 1 word saved.",
                                        "Picture 'farm' size 640×355 saved.", "English Normal level 2 loaded."));
    EXPECT_GT(UtilityTools::LoadPicture("farm").value().At(100, 100).r, 240) << "captured from the hidden editor";
}

TEST_F(Shell, AFailedSaveKeepsTheChangeAndTheLevel) {
    const LogCapture log;
    // A folder where the safe writer puts its draft makes that save fail.
    for (const std::string file : {"Presets/English/Normal/Level_0.json", "Pictures/farm.json", "Pictures/farm.jpg"}) {
        Launch({"-autosave"});
        ChangeEverything();
        Disk::CreateFolder(data / (file + ".tmp"));
        Key("Right");
        EXPECT_THAT(Messages(), AllOf(Contains(EndsWith("could not be saved.")), Not(Contains(EndsWith("loaded.")))));
        EXPECT_TRUE(IsDirty()) << file;

        Disk::Remove(data / (file + ".tmp"));
        // The retry saves just what failed before, so a single saved line precedes the load.
        Key("Right");
        EXPECT_THAT(Messages(), ElementsAre(EndsWith("saved."), "English Normal level 2 loaded."));
        // The next round launches on the same data folder and must not start from what this one
        // saved.
        Disk::Remove(data / "Presets");
        Disk::Remove(data / "Pictures/farm.json");
    }
}

TEST_F(Shell, ARefreshShowsAtTheNextLoadAndSurvivesLostLanguages) {
    Launch();
    Put("Levels/Normal/English.txt", "0_OWL---wood");
    Put("Levels/Normal/Danish.txt", "0_KAT---farm");
    Disk::Remove(data / "Levels/Normal/French.txt");
    Key("F5");
    EXPECT_EQ(TextOf("Letter0_0"), "C");
    Tap("ButtonLoad");
    EXPECT_EQ(TextOf("Letter0_0"), "O");

    Messages();
    Choose("DropdownLanguage", "French");
    Tap("ButtonLoad");
    EXPECT_THAT(Messages(), ElementsAre("French has no Normal levels."));
}

TEST_F(Shell, WithoutLevelsNothingHappens) {
    Disk::Remove(data / "Levels");
    Launch();
    Key("Right");
    for (const char* button : {"ButtonLoad", "ButtonReset", "ButtonSave", "DropdownLanguage"}) Tap(button);
    Choose("DropdownEditor", "Picture");
    for (const char* button : {"ButtonSaveAll", "ButtonPreviewPic", "ToggleLock", "ButtonPreview"}) Tap(button);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Disk::IsFolder(data / "Levels/Normal"));
}

TEST_F(Shell, TheMessageLogShowsTheLastFiveLinesUntilItIsClicked) {
    Launch();
    EXPECT_EQ(TextOf("MessageLog"), "10:00:00 English Normal level 1 loaded.");
    for (int i = 0; i < 6; ++i) Key("F5");
    const std::string text = TextOf("MessageLog");
    // One load and six refreshes make seven lines, so the load line has been pushed out. Every
    // line begins with its time, hence the match on the ending.
    EXPECT_THAT(Split(text, "\n"), AllOf(SizeIs(5), Each(EndsWith(" Refresh data and localization."))));
    for (const float alpha : {0.0f, 1.0f}) {
        // The first click hides the log and the second shows it again, so it must catch clicks
        // even at alpha 0.
        Tap("MessageLog");
        EXPECT_EQ(Find("MessageLog").Get<CanvasGroup>()->alpha, alpha);
    }
}

TEST_F(Shell, SurvivesAMonkey) {
    for (const char* editor : {"Word", "Picture"}) {
        Launch({"-autosave"});
        Choose("DropdownEditor", editor);
        EXPECT_EQ(driver->Execute("monkey 400")["ok"], true);
    }
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
