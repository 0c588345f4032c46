/*
 * Follows one level from the editor into the game. The test lays out two words on the board,
 * places their pins and labels on the picture and saves, then packs the editor's folder and starts
 * the game on the result. Placing records where a word lies in units of the picture, so that the
 * editor's preview and the game can be compared although they show it at different sizes.
 */
#include <filesystem>

#include "editor/EditorTest.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "journeys/Journey.h"
#include "packer/Steps.h"

namespace Quillmoor::LevelEditor {
namespace {

/// Past the tutorials.
constexpr int level = 30;

/// How a word lies on its picture, in that picture's pixels.
struct Placing {
    Vec2 pin;
    Rect label;
    std::string plate;

    // World positions are taken from the frame's centre and scaled by image width over shown
    // width. On a frame shown at half the image's width, a point 50 to the right is at pixel 100.
    // The same factor serves for the height, so the picture must be shown undistorted.
    Placing(const Node& word, const Node& picture) {
        const Rect frame = picture.WorldBounds();
        const auto pixel = [&](Vec2 point) {
            return (point - frame.Center()) * (PictureData::imageWidth / frame.Width());
        };
        Node& labelNode = *word.Find("Word");
        pin = pixel(word.WorldPosition());
        label = {pixel(labelNode.WorldBounds().min), pixel(labelNode.WorldBounds().max)};
        plate = labelNode.Get<Image>()->sprite->name;
    }
};

/// The game, for a test that begins in the editor.
struct Game : Journey {
    using Journey::Do, Journey::State;

    // The resource folder has to be set before the launch reads it. The constructor returns once
    // the level can be played.
    explicit Game(const std::string& resourceFolder) {
        options.resourceFolder = resourceFolder;
        LaunchAsVeteran(level);
        Tap("ButtonStart");
        EXPECT_TRUE(driver().WaitUntil([&] { return State()["playable"] == true; }));
    }
    // Game is created as an ordinary object and not run by the test framework, so its test body is
    // empty.
    void TestBody() override {}
};

struct AuthoringJourney : EditorTest {
    /// Packs the editor's folder, and takes everything else from the game's own resources.
    void Pack() {
        GameConfig config;
        config.localization.languages.emplace_back().language = English;
        Packer::Package package;
        Packer::PackLevels(data.path(), config, package);
        ASSERT_THAT(package.Faults(), testing::IsEmpty());
        package.Write(resources.path());
        using enum std::filesystem::copy_options;
        // The packed files are written first and skip_existing leaves them alone, so the game's
        // own resources fill just the gaps.
        std::filesystem::copy(Resources::DefaultFolder(), resources.path(), recursive | skip_existing);
    }

    TempFolder resources;
};

TEST_F(AuthoringJourney, WhatIsMadeInTheEditorIsFoundInTheGame) {
    std::string levels;
    for (int i = 0; i < 200; ++i) levels += "0_CAT;1_dog---farm\n";
    Put("Levels/Normal/English.txt", levels);
    Launch();
    // The field counts levels from 1 and the constant from 0, so index 30 is entered as 31.
    Enter("InputLevel", std::to_string(level + 1));
    Tap("ButtonLoad");
    // CAT goes into row 5, columns 2 to 4, and dog into column 5, rows 3 to 5. They end side by
    // side, which gives the row CATG that the game is expected to show.
    for (int i = 0; i < 3; ++i) {
        Drag(fmt::format("Letter0_{}", i), fmt::format("Tile5_{}", 2 + i));
        Drag(fmt::format("Letter1_{}", i), fmt::format("Tile{}_5", 3 + i));
    }
    Tap("ButtonSave");

    Choose("DropdownEditor", "Picture");
    MovePin("CAT", {-150, -60});
    Drag("PinCAT/Word", OnPicture({-100, 20}));
    MovePin("dog", {210, -90});
    // Half of this label hangs over the picture's edge.
    Drag("Pindog/Word", OnPicture({315, 40}));
    // A special word gets another plate, which lets the comparison notice if the type is lost on
    // the way.
    Tap("Rowdog/ToggleSpecial");
    Tap("ButtonSaveWord");
    Tap("ButtonSavePic");
    Tap("ButtonPreview");
    // These are copies of numbers and names, so they survive the editor's scene, which is gone
    // after driver.reset().
    const std::map<std::string, Placing> previewed = {{"CAT", {Find("PinCAT"), Find("PicWordArea")}},
                                                      {"DOG", {Find("Pindog"), Find("PicWordArea")}}};
    EXPECT_LT(Distance(previewed.at("DOG").pin, {210, -90}), 1);
    EXPECT_NE(previewed.at("DOG").plate, previewed.at("CAT").plate);
    if (const char* folder = std::getenv("SHOTS")) driver->Execute(fmt::format("shot {}/Editor.png", folder));
    driver.reset();

    // An ASSERT inside Pack leaves only Pack, so this check is what stops the test.
    ASSERT_NO_FATAL_FAILURE(Pack());
    Game game(resources.path());
    EXPECT_EQ(game.State()["board"],
              playtest::Json({"        ", "        ", "        ", "     D  ", "     O  ", "  CATG  "}));
    game.Do("swipe DOG; wait 3");

    // Find starts at the scene's root, which belongs to the game by now.
    const Node& picture = Find("PictureArea/ImagePicture");
    for (const auto& [word, expected] : previewed) {
        SCOPED_TRACE(word);
        const Placing found(*picture.Find(word), picture);
        EXPECT_LT(Distance(found.pin, expected.pin), 1);
        // The game sets a word letter by letter, without kerning.
        EXPECT_LT(Distance(found.label.min, expected.label.min), 3);
        EXPECT_LT(Distance(found.label.max, expected.label.max), 3);
        EXPECT_EQ(found.plate, expected.plate);
    }
    // The farm is red on the left half and blue on the right. In an image 640 wide the border is
    // at 320, so 300 and 340 lie on either side of it.
    const Bitmap& pixels = picture.Get<Image>()->sprite->Level(0).bitmap;
    EXPECT_GT(pixels.At(300, 100).r, 200);
    EXPECT_GT(pixels.At(340, 100).b, 200);
    if (const char* folder = std::getenv("SHOTS")) game.Do(fmt::format("shot {}/Game.png", folder));
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
