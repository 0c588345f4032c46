/*
 * Packs a tiny set of asset files into a temporary output folder and checks what comes out, what a
 * second run redoes, and which faults are reported. The fixture's constructor writes sound files,
 * so a test can pack at once or alter one of them first. Packing answers a list of faults, and an
 * empty list means success. The files depend on each other: levels name pictures, pictures hold
 * word positions, and the preset repeats the words of its level, so a change to one may need a
 * change to the others.
 */
#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Strings.h"
#include "content/SafetyUtils.h"
#include "engine/render/Bitmap.h"
#include "packer/Steps.h"
#include "rules/GameCore.h"
#include "support/TempFolder.h"
#include "util/SerializationColorConverter.h"

namespace Quillmoor::Packer {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The smallest assets that pack: one language, with one chapter in each mode.
class Packing : public testing::Test {
protected:
    Packing() {
        // Starts from the game's real configuration and cuts it down to one language with one
        // chapter in each mode. The other settings stay real, which is why the English texts are
        // copied from the real assets too.
        GameConfig config = GameConfig::FromJson(ReadFile(Path(ASSETS_FOLDER) / "config/game.json")).value();
        config.localization.languages = {{.chapter = 1, .bibleChapter = 1}};
        Put("config/game.json", ToJsonText(config));
        Put("resources/Localizations/English.json",
            ReadFile(Path(ASSETS_FOLDER) / "resources/Localizations/English.json"));
        Put("resources/Sprites/box.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8" data-pad="1 2 3 4"/>)");

        std::string normal, bible;
        for (int level = 0; level < 10; ++level) {
            normal += fmt::format("0_{}---farm\n", level == 2 ? "hen" : "ox");
            // These lines end in a carriage return and a line feed, the normal levels in a line
            // feed alone, so both endings are read.
            bible += fmt::format("farm---Verse {} of the ox.---ox\r\n", level);
        }
        Put("levels/Levels/Normal/English.txt", normal);
        Put("levels/Levels/Bible/English.txt", bible);
        Put("levels/Pictures/farm.jpg", EncodeJpg(Bitmap(64, 32, {200, 0, 0, 255}), 90));
        // OX and HEN both need an entry here, since a level word without a position in its picture
        // is a fault.
        Put("levels/Pictures/farm.json", R"({"datas":{"English":{"wordDatas":{"OX":{},"HEN":{}}}}})");

        // A preset for level 0, one row high and two columns wide, that spells the level's single
        // word OX. Each cell holds its letter, the word's number and the letter's index in the
        // word.
        Grid grid(2, 1);
        grid(0, 0) = {u'O', 0, 0};
        grid(0, 1) = {u'X', 0, 1};
        Put("levels/Presets/English/Normal/Level_0.json", GameCore(grid, {{u"OX", 0}}, 0).ToJson());
    }

    void Put(std::string_view name, std::string_view bytes) { Disk::Write(assets / name, bytes); }
    std::vector<std::string> Run() { return Pack(assets.path(), output.path()); }
    std::string Packed(std::string_view name) { return ReadFile(output / name); }

    TempFolder assets;
    TempFolder output;
};

TEST_F(Packing, TurnsTheEditorsFilesIntoResources) {
    ASSERT_THAT(Run(), IsEmpty());
    // The level lists and the picture data are packed encrypted and must be deciphered before they
    // are compared. The preset, the meanings and the images below are read as they are.
    const auto deciphered = [&](const char* name) {
        return SafetyUtils::Decrypt(Packed(name), SafetyUtils::SecretKey);
    };
    // The editor's "0_" before each word is gone, and the third line still has hen, so the order
    // of the levels is kept.
    EXPECT_THAT(deciphered("Levels/Normal/English.txt"), testing::StartsWith("ox---farm\nox---farm\nhen---farm\n"));
    EXPECT_THAT(deciphered("Levels/Bible/English.txt"), HasSubstr("Verse 9"));
    EXPECT_THAT(deciphered("Pictures/Data/farm.txt"), HasSubstr(R"("HEN":{"body")"));
    EXPECT_TRUE(GameCore::FromJson(Packed("LevelsPreset/English/Normal/Level_0.json")));
    EXPECT_EQ(Packed("Mean/English.json"), "[]");

    const Bitmap picture = DecodeImage(Packed("Pictures/Image/farm.webp")).value();
    // The 64 by 32 source comes out as 640 by 355. Its proportions go from 2 to about 1.8, so the
    // packed size is fixed and not a multiple of the source.
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(640, 355));
    // The source's red is 200. JPEG loses a little on the way, so the middle pixel may be off by
    // 8.
    EXPECT_NEAR(picture.At(320, 170).r, 200, 8);
    EXPECT_EQ(DecodeImage(Packed("Sprites/box.png"))->width, 12);
    EXPECT_EQ(Packed("Sprites/box.box"), "0 0 0 0 1 2 3 4");
}

TEST_F(Packing, RedoesOnlyWhatChangedAndDropsWhatIsGone) {
    ASSERT_THAT(Run(), IsEmpty());
    // Marks the packed picture with other contents and puts its old time back. A second run that
    // leaves the picture alone keeps the mark, while one that packs it again overwrites the mark.
    const Path picture = output / "Pictures/Image/farm.webp";
    const auto stamp = fs::last_write_time(picture);
    WriteFile(picture, "untouched");
    fs::last_write_time(picture, stamp);

    // Even a source that seems older than before counts as changed.
    Put("resources/Sprites/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="8"/>)");
    fs::last_write_time(assets / "resources/Sprites/box.svg", stamp - std::chrono::hours(1));
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_EQ(ReadFile(picture), "untouched");
    EXPECT_EQ(DecodeImage(Packed("Sprites/box.png"))->width, 20);
    // The new drawing has no data-pad, so the box file that the first run made from the old
    // drawing has to go.
    EXPECT_FALSE(Disk::IsFile(output / "Sprites/box.box"));
}

TEST_F(Packing, NamesTheFileAndLineOfEachFault) {
    constexpr const char* normal = "levels/Levels/Normal/English.txt";
    constexpr const char* preset = "levels/Presets/English/Normal/Level_0.json";
    const struct {
        const char *file, *from, *to, *fault;
    } cases[] = {
        {normal, "0_hen", "0_cow", "Normal/English.txt:3: cow has no position"},
        {normal, "hen---farm", "hen---town", "Normal/English.txt:3: there is no picture \"town\""},
        {normal, "hen---farm", "hen---../Pictures/farm", "Normal/English.txt:3: there is no picture"},
        {normal, "0_hen", "hen", "Normal/English.txt:3: the level is malformed"},
        {normal, "0_hen---farm\n", "", "Normal/English.txt:10: 9 levels, but the configured chapters need 10"},
        {normal, "0_ox", "0_hen", "Level_0.json:1: the preset has other words"},
        {"levels/Levels/Bible/English.txt", "4 of the ox", "4 of the oxen",
         "Bible/English.txt:5: ox is not in its verse"},
        {preset, R"("c":"X")", R"("c":"Y")", "Level_0.json:1: the preset is broken"},
        {"levels/Pictures/farm.json", "English", "Elvish", "farm.json:1: the word positions are malformed"},
        {"levels/Pictures/farm.jpg", "\xff", "", "farm.jpg:1: not a picture"},
        {"resources/Sprites/box.svg", "1 2 3 4", "1 2", "box.svg:1: data-pad needs four numbers"},
        {"resources/Localizations/English.json", "\"Got It\"", "\"x\"",
         "English.json:1: no text for the key \"Got It\""},
        {"config/game.json", "Meadow", "Moor", "English.json:1: no text for the key \"Moor\""},
        {"config/game.json", R"("defaultLanguage":10)", R"("defaultLanguage":14)", "game.json:1: the default language"},
    };
    for (const auto& c : cases) {
        // The sound text is kept and written back after the run, so a case starts with its own
        // alteration and no other.
        const std::string sound = ReadFile(assets / c.file);
        Put(c.file, ReplaceAll(sound, c.from, c.to));
        // One alteration may cause several faults, so the expected one has to be among them and
        // need not be alone.
        EXPECT_THAT(Run(), Contains(HasSubstr(c.fault)));
        Put(c.file, sound);
    }
    // A last run without faults shows that the earlier failures left nothing behind that spoils
    // later packing.
    EXPECT_THAT(Run(), IsEmpty());
}

}  // namespace
}  // namespace Quillmoor::Packer
