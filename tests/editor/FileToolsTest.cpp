/*
 * Tests the editor's file functions directly, without launching the editor: the building of paths,
 * loading and saving of levels and pictures, conversion to JPG, and the two dialogs. The fixture
 * supplies the data folder and collects the messages by which these functions report trouble. The
 * dialogs get a function in place of a user, which is shown the prompt and answers with a button's
 * index.
 */
#include "base/Disk.h"
#include "editor/EditorTest.h"
#include "editor/files/OpenWindow.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace testing;
using namespace UtilityTools;
using FileTools = EditorTest;

TEST_F(FileTools, PathsAreJoinedWithBackslashes) {
    // The folder is only a name here and nothing is read from it. The next test's constructor sets
    // a real one again.
    SetDataFolder("D");
    EXPECT_EQ(GetPresetFilePath(English, GameMode::Normal, 0), R"(D\Presets\English\Normal\Level_0.json)");
    EXPECT_EQ(GetLevelFilePath(English, GameMode::Normal), R"(D\Levels\Normal\English.txt)");
    EXPECT_EQ(GetPictureFilePath("BEACH"), R"(D\Pictures\BEACH.jpg)");
    EXPECT_EQ(GetPictureDataFilePath("BEACH"), R"(D\Pictures\BEACH.json)");
}

TEST_F(FileTools, AClueCannotLeaveThePictureFolder) {
    // This file lies where ../outside leads, so a clue that was followed would find a picture.
    Put("outside.jpg", Get("Pictures/farm.jpg"));
    for (const std::string clue : {"../outside", "..\\outside", "a/b", ".."}) {
        EXPECT_FALSE(LoadPicture(clue));
        EXPECT_FALSE(SavePicture(Bitmap(8, 8), clue));
        EXPECT_FALSE(SavePictureDataMap(clue, {}));
        EXPECT_FALSE(PictureExists(clue));
        // Loading and the two ways of saving report one refusal each; PictureExists just answers
        // false, so there are 3 messages and not 4.
        EXPECT_THAT(Messages(), AllOf(SizeIs(3), Each(HasSubstr("is refused"))));
    }
    // The listings show that none of the refused saves left a file or folder behind.
    EXPECT_THAT(Disk::List(data.path()), ElementsAre("Levels", "Pictures", "outside.jpg"));
    EXPECT_THAT(Disk::List(data / "Pictures"), ElementsAre("farm.jpg"));
}

TEST_F(FileTools, SavedLevelListsReadBack) {
    const Engine engine;
    const std::string original = Get("Levels/Normal/English.txt");
    const GameDatas datas = LoadDatas(GameMode::Normal, false);
    // With the folder gone, SaveDatas has to create it again, and the text compared below cannot
    // be the old file.
    Disk::Remove(data / "Levels");
    ASSERT_TRUE(SaveDatas(datas));
    EXPECT_EQ(Get("Levels/Normal/English.txt"), original);
    EXPECT_EQ(LoadDatas(GameMode::Normal, true).at(1).levels.levelWords, (LevelWords{{{u"CHAT", 0}}}));
}

TEST_F(FileTools, StrayFilesAndMalformedLinesAreReportedAndSkipped) {
    const Engine engine;
    const LogCapture log;
    Put("Levels/Normal/English.old.txt", "0_OLD---old");
    // The first line lacks the number before its word and is dropped. The second is still read, so
    // one bad line does not cost the whole file.
    Put("Levels/Normal/French.txt", "CHAT---farm\n0_OURS---wood");
    Put("Levels/Normal/notes.md", "");
    Put("Levels/Normal/todo.txt", "");

    const GameDatas datas = LoadDatas(GameMode::Normal, false);
    ASSERT_THAT(datas, SizeIs(2));
    EXPECT_THAT(datas[0].levels.tips, ElementsAre("farm", "hill", "sky"));
    EXPECT_THAT(datas[1].levels.tips, ElementsAre("wood"));
    // notes.md is passed over in silence, while the two .txt files that name no language are
    // reported along with the bad French line.
    EXPECT_THAT(Messages(),
                ElementsAre(StartsWith("English.old.txt"), StartsWith("French.txt"), StartsWith("todo.txt")));
}

TEST_F(FileTools, ConversionDeletesOnlyWhatItHasSafelyConverted) {
    const LogCapture log;
    const std::string png = EncodePng(Bitmap(5, 3, {0, 255, 0, 255}));
    Put("Pictures/farm.png", png);
    Put("Pictures/b.PNG", png);
    Put("Pictures/broken.jpeg", "no picture");
    Put("Pictures/blocked.png", png);
    // A folder with the name of the target makes saving fail, so blocked.png must be kept.
    Disk::CreateFolder(data / "Pictures/blocked.jpg");

    ConvertPictureToJPG(GetPictureDirectoryPath());
    EXPECT_THAT(Disk::List(data / "Pictures"),
                ElementsAre("b.jpg", "blocked.jpg", "blocked.png", "broken.jpeg", "farm.jpg"));
    // The old farm.jpg was 128 wide; a width of 5 shows that the converted PNG has replaced it.
    EXPECT_EQ(LoadPicture("farm").value().width, 5);
    EXPECT_THAT(Messages(), ElementsAre("blocked.jpg could not be saved.", "broken.jpeg could not be read."));
}

TEST_F(FileTools, AddBackgroundCompositesAsFarAsBothReach) {
    Bitmap texture(4, 1, {255, 0, 0, 102});
    Bitmap background(3, 1, {0, 0, 255, 255});
    background.pixels[1].a = 85;
    texture.pixels[2] = background.pixels[2] = {};
    AddBackground(texture, background);
    // Alpha 102 is 0.4. Over opaque blue that gives red 0.4 × 255 = 102 and blue 0.6 × 255 = 153.
    // Over blue of alpha 85, a third, the total alpha is 0.4 + 0.6 / 3 = 0.6, or 153, with red 0.4
    // / 0.6 × 255 = 170 and blue 85. Two empty pixels stay empty, and the fourth pixel has no
    // background and is unchanged.
    EXPECT_THAT(texture.pixels,
                ElementsAre(Pixel{102, 0, 153, 255}, Pixel{170, 0, 85, 153}, Pixel{}, Pixel{255, 0, 0, 102}));
}

TEST_F(FileTools, TheOpenFileDialogPagesThroughTheMatchingFiles) {
    for (const char* name : {"a.png", "b.png", "c.PNG", "d.png", "e.png", "f.txt"})
        Put(std::string("Pictures/") + name, "");
    const auto pressing = [](std::string wanted) {
        // Answers with the index of the wanted button, or of More while the wanted one is not on
        // this page. The name is captured by value because the returned function outlives the
        // parameter.
        return [wanted](const Prompt& prompt) {
            EXPECT_THAT(prompt.buttons, Not(Contains("f.txt")));
            const auto found = std::ranges::find(prompt.buttons, wanted);
            return (found != prompt.buttons.end() ? found : std::ranges::find(prompt.buttons, "More")) -
                   prompt.buttons.begin();
        };
    };
    using namespace std::string_literals;
    // The filter is a list of descriptions and patterns, each ended by a zero byte. The s suffix
    // keeps those zeros, where a plain C string would end at the first. c.PNG also has to match in
    // spite of its capitals.
    const std::string filter = "Pictures\0*.png;*.jpg\0"s;
    EXPECT_EQ(OpenWindow::GetFileName("Open", GetPictureDirectoryPath(), filter, pressing("farm.jpg")),
              data / "Pictures/farm.jpg");
    EXPECT_EQ(OpenWindow::GetFileName("Open", GetPictureDirectoryPath(), filter, pressing("Cancel")), "");
}

TEST_F(FileTools, TheMessageBoxAnswersTheResultOfItsButton) {
    using namespace OpenWindow;
    const auto pressReturn = [](const Prompt& prompt) { return prompt.defaultButton; };
    const auto close = [](const Prompt&) { return std::nullopt; };
    // The default button is the second of Yes, No and Cancel, hence IDNO. Below, the third of
    // Cancel, Try Again and Continue gives IDCONTINUE, and closing the box without a choice counts
    // as Cancel.
    EXPECT_EQ(MessageBox(nullptr, "", "", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, pressReturn), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "", "", MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, pressReturn), IDCONTINUE);
    EXPECT_EQ(MessageBox(nullptr, "", "", MB_OKCANCEL, close), IDCANCEL);
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
