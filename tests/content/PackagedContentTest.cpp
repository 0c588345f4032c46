/*
 * Runs the real packaged files through the game's own loading and parsing, to catch content that
 * does not match the configuration. For each language it compares the levels, dictionaries and
 * tutorial presets with what is promised there. The picture tests go through one component that
 * finds sprites and word positions by a level's tip.
 */
#include "base/Unicode.h"
#include "content/ControlPicture.h"
#include "content/LevelDataParse.h"
#include "save/DataManager.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

using PackagedContent = GameDataTest;

// Parses a language's files in the form they are shipped: both level texts enciphered, and the
// words of the normal levels without numbers. Parse results are not checked here; a failure shows
// up as lists that are too short.
GameLevelData LoadContent(SystemLanguage language) {
    using namespace LevelDataParse;
    GameLevelData data;
    WordsStringParse(DataManager::LoadGameLevelData(language, GameMode::Normal), data.tips, data.levelWords, true,
                     false, false);
    BibleTextParse(DataManager::LoadGameLevelData(language, GameMode::Bible), data.bibleTips, data.bibleTexts,
                   data.bibleWords, true);
    MeansParse(FileManager::LoadResourceToBytes(FileManager::Resource::mean, language), data.wordMeans);
    BonusWordParse(FileManager::LoadResourceToBytes(FileManager::Resource::dict, language), data.bonusWords);
    return data;
}

TEST_F(PackagedContent, EveryLanguageHasWhatItsConfigurationPromises) {
    for (int index = 0; const LanguageInfo& info : GameConfig::Current().localization.languages) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.index, index++);
        const GameLevelData data = LoadContent(info.language);
        // A chapter has ten levels, so 3 chapters need at least 30 tips. More are allowed.
        EXPECT_GE(std::ssize(data.tips), info.chapter * 10);
        EXPECT_GE(std::ssize(data.bibleTips), info.bibleChapter * 10);
        EXPECT_EQ(data.wordMeans->empty(), !info.meanEnable);
        EXPECT_FALSE(data.bonusWords->empty());

        // The first two guide boxes belong to level 0 and the third to level 10. Each must point
        // at a word that its preset contains, or GetWordNo gives -1.
        for (int step = 0; const int level : {0, 0, 10}) {
            const auto preset =
                DataManager::LoadLevelPreset(fmt::format("LevelsPreset/{}/Normal/Level_{}", info.name, level));
            ASSERT_TRUE(preset);
            EXPECT_NE(preset->GetWordNo(ToUtf16(info.guideMessageBoxPositions[step++].word)), -1);
        }
    }
}

TEST_F(PackagedContent, APictureIsDecodedOnceAndHasItsWords) {
    auto& pictures = Add<ControlPicture>();
    const GameLevelData data = LoadContent(SystemLanguage::Thai);
    const SpritePtr sprite = pictures.GetSprite(data.tips[3]);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), (Vec2{640, 355}));

    const PictureData& positions = pictures.GetPictureData(SystemLanguage::Thai, data.tips[3]);
    for (const Word& word : data.levelWords[3]) EXPECT_TRUE(positions.wordDatas.contains(ToUtf8(word.word)));
    // Equal pointers show that the second request did not decode the picture again.
    EXPECT_EQ(pictures.GetSprite(data.tips[3]), sprite);
    // The tip is Thai, so asking for it in another language finds no words.
    EXPECT_TRUE(pictures.GetPictureData(SystemLanguage::Greek, data.tips[3]).wordDatas.empty());
}

TEST_F(PackagedContent, MissingPicturesAndNamesThatLeaveTheFolderGiveNothing) {
    auto& pictures = Add<ControlPicture>();
    const LogCapture log;
    for (const char* name : {"nowhere", "../../Sprites/coin", R"(..\..\Sprites\coin)"}) {
        EXPECT_FALSE(pictures.GetSprite(name)) << name;
        EXPECT_TRUE(pictures.GetPictureData(SystemLanguage::English, name).wordDatas.empty());
    }
    // Two of the three names climb out of the folder, and each is refused once for the sprite and
    // once for the positions. The third is merely absent.
    EXPECT_EQ(log.Count("Refusing"), 4);
}

TEST(PictureDataMap, HasItsExactJsonForm) {
    constexpr std::string_view json =
        R"({"datas":{"French":{"wordDatas":{"ÉTÉ":{"body":{"x":12,"y":-40},"word":{"x":0,"y":5},"type":1}}}}})";
    const auto map = PictureDataMap::FromJson(json);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->datas.at(SystemLanguage::French).wordDatas.at("ÉTÉ").body.ToVector2(), (Vec2{12, -40}));
    // Comparing text also fixes the order of the keys and the absence of spaces.
    EXPECT_EQ(map->ToJson(), json);
}

}  // namespace
}  // namespace Quillmoor
