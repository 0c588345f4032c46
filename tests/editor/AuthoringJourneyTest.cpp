#include "content/ControlPicture.h"
#include "device/desktop/DesktopDevice.h"
#include "editor/EditorTest.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "packer/Steps.h"
#include "strategy/LevelPresetStrategy.h"

namespace Quillmoor::LevelEditor {
namespace {

using AuthoringJourney = EditorTest;

TEST_F(AuthoringJourney, WhatIsMadeInTheEditorIsFoundInTheGame) {
    Put("Levels/Normal/English.txt", "0_CAT;1_DOG---farm");
    Launch();
    for (int i = 0; i < 3; ++i) {
        Drag(fmt::format("Letter0_{}", i), fmt::format("Tile5_{}", 2 + i));
        Drag(fmt::format("Letter1_{}", i), fmt::format("Tile{}_5", 3 + i));
    }
    Tap("ButtonSave");
    Choose("DropdownEditor", "Picture");
    MovePin("CAT", {-150, -60});
    MovePin("DOG", {210, -90});
    Tap("ButtonSaveWord");
    Tap("ButtonSavePic");
    driver.reset();

    const TempFolder resources;
    GameConfig config;
    config.localization.languages.emplace_back().language = English;
    Packer::Package package;
    Packer::PackLevels(data.path(), config, package);
    package.Write(resources.path());
    ASSERT_THAT(package.Faults(), testing::IsEmpty());

    const DesktopDevice device({.dataFolder = settings.path()});
    const Engine engine({1080, 1920}, resources.path());
    const GameCore board = LevelPresetStrategy::TryGetLevelPreset(English, GameMode::Normal, 0, false).value();
    EXPECT_THAT(board.GetCanRemovePoints(0), testing::ElementsAre(Point{5, 2}, Point{5, 3}, Point{5, 4}));
    EXPECT_THAT(board.GetCanRemovePoints(1), testing::ElementsAre(Point{3, 5}, Point{4, 5}, Point{5, 5}));

    auto& pictures = Scene::Root().AddChild("Pictures").Add<ControlPicture>();
    EXPECT_EQ(pictures.GetPictureData(English, "farm").wordDatas.at("DOG").body, (PictureData::Position{210, -90}));
    const Bitmap& picture = pictures.GetSprite("farm")->Level(0).bitmap;
    EXPECT_GT(picture.At(300, 100).r, 200);
    EXPECT_GT(picture.At(340, 100).b, 200);
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
