/*
 * Works the picture editor through its own controls and checks the position file and the picture
 * that it saves. Open brings up the editor on the farm level and discards the messages of the
 * start, and Saved presses the save button and reads the file back from disk. The tests compare
 * that with expected data, or look at the scene for what the user would see.
 */
#include "editor/EditorTest.h"
#include "editor/picture/PicWord.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"

namespace Quillmoor::LevelEditor {
namespace {

using namespace testing;
using enum PictureData::WordType;

class PictureEditor : public EditorTest {
protected:
    void Open() {
        Launch();
        Choose("DropdownEditor", "Picture");
        Messages();
    }

    PictureDataMap Saved(const std::string& clue = "farm") {
        Tap("ButtonSaveWord");
        // value() throws if the file is absent or unreadable, so a save that did nothing ends the
        // test here.
        return UtilityTools::LoadPictureDataMap(clue).value();
    }

    void Scroll(float notches) {
        Input::Current().TurnWheel(notches);
        Settle();
    }

    // A word's second position is the offset of its label from its pin: DOG's pin at (90, -20) and
    // offset (5, -40) put the label at (95, -60).
    const PictureDataMap both{{{English, {{{"CAT", {{-100, 50}, {0, 0}, Special}}, {"DOG", {{90, -20}, {5, -40}}}}}},
                               {French, {{{"CHAT", {{1, 2}, {3, 4}}}}}}}};
};

TEST_F(PictureEditor, SavedPinsComeBackAndOtherLanguagesStay) {
    Put("Pictures/farm.json", both.ToJson());
    Open();
    EXPECT_FALSE(IsDirty());
    EXPECT_LT(Distance(Centre("PinDOG/Word"), OnPicture({95, -60})), 0.1f);
    EXPECT_EQ(Saved(), both);

    PictureDataMap expected = both;
    auto& english = expected.datas[English].wordDatas;
    // Dropping a pin outside the picture removes it. One of the level's two words is then left,
    // which the progress shows as 1/2.
    Drag("PinCAT/ImageHead", "ToolBar");
    EXPECT_TRUE(IsDirty());
    english.erase("CAT");
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(TextOf("PreviewUI"), "1/2");
    EXPECT_FLOAT_EQ(Find("ImageProgress/ImageProgress").Size().x, (Find("ImageProgress").Size().x - 10) / 2);

    Drag("PinDOG/Word", OnPicture({60, 10}));
    EXPECT_TRUE(IsDirty());
    // The label was dropped at (60, 10) and the pin is still at (90, -20), so the offset is (-30,
    // 30).
    english["DOG"].word = {-30, 30};
    EXPECT_EQ(Saved(), expected);

    Tap("RowDOG/ToggleSpecial");
    EXPECT_TRUE(IsDirty());
    english["DOG"].type = Special;
    EXPECT_EQ(Saved(), expected);
}

TEST_F(PictureEditor, ANewPinIsSavedInCapitalsWithItsLabelOnThePicture) {
    Open();
    Key("Right");
    MovePin("ant", {-200, -100});
    EXPECT_EQ(Saved("hill").datas[English].wordDatas.at("ANT"), (PictureData::WordData{{-200, -100}, {0, 200}}));
    // The offset of 200 saved before would now put the label's centre at 100 + 200 = 300, but a
    // picture 355 high ends at 177.5 above its centre. The label has to be held back at the edge.
    MovePin("ant", {-200, 100});
    EXPECT_LE(Find("Pinant/Word").WorldBounds().max.y, Find("PicWordArea").WorldBounds().max.y + 0.1f);
}

TEST_F(PictureEditor, HalvesAreRoundedToTheEvenNeighbour) {
    Open();
    // Link takes exact halves, which a drag might miss. Rounding away from zero would give 13 and
    // 1 where 12 and 0 are expected.
    Find("PinCAT").Get<PicWord>()->Link({12.5f, -7.5f}, {3.5f, 0.5f});
    EXPECT_EQ(Saved().datas[English].wordDatas.at("CAT"), (PictureData::WordData{{12, -8}, {4, 0}}));
}

TEST_F(PictureEditor, ABrokenPositionFileIsLeftAloneUntilItIsMended) {
    const std::string broken = both.ToJson() + ",";
    Put("Pictures/farm.json", broken);
    // Open would throw away the message that is checked next, so the steps are done one by one.
    Launch();
    EXPECT_THAT(Messages(), Contains("farm.json could not be read."));
    Choose("DropdownEditor", "Picture");
    MovePin("CAT", {0, 0});
    Tap("ButtonSaveWord");
    EXPECT_THAT(Messages(), Contains(HasSubstr("is not overwritten")));
    EXPECT_EQ(Get("Pictures/farm.json"), broken);
    // The refused save must leave the work marked as unsaved. Once the file can be read again, the
    // same save succeeds and keeps the French pins.
    EXPECT_TRUE(IsDirty());

    Put("Pictures/farm.json", both.ToJson());
    EXPECT_EQ(Saved().datas[French], both.datas.at(French));
}

TEST_F(PictureEditor, ThePictureAlwaysEndsUpCoveringTheFrame) {
    Open();
    const auto expectCovered = [](std::string_view after) {
        // The frame lies inside the picture if their intersection is the frame itself. Shrinking
        // it by 0.1 allows for rounding.
        const Rect frame = Find("PictureMask").WorldBounds().Shrunk(Insets::All(0.1f));
        EXPECT_EQ(Find("Picture/ImagePicture").WorldBounds().Intersection(frame), frame) << after;
    };
    Drag("PictureMask", OnPicture({200, -100}));
    expectCovered("dragging");
    Scroll(-500);
    expectCovered("zooming out through zero");
    Drag("SliderAspect", "TextStretch");
    expectCovered("narrowing");
    // A narrowed picture can fill the frame's width only by growing beyond its height, here to
    // twice the height.
    EXPECT_NEAR(Find("Picture/ImagePicture").WorldBounds().Height(), 2 * Find("PictureMask").WorldBounds().Height(), 1);
}

TEST_F(PictureEditor, TheCaptureHoldsWhatTheFrameShowsWithoutThePins) {
    Put("Pictures/farm.json", both.ToJson());
    Open();
    Tap("PictureMask");
    Scroll(50);
    Drag("PictureMask", OnPicture({160, 0}));
    Tap("ToggleLock");
    // The lock is on, so this drag back must do nothing. The border of the colours stays at 320 +
    // 160 = 480, between the two columns looked at below.
    Drag("PictureMask", OnPicture({-160, 0}));
    Tap("ButtonSavePic");
    EXPECT_THAT(Messages(), ElementsAre("Picture 'farm' size 640×355 saved."));
    EXPECT_FALSE(IsDirty());
    EXPECT_FALSE(Find("ToggleLock").Get<Toggle>()->IsOn());
    EXPECT_TRUE(Find("PinCAT").IsActive());

    const Bitmap saved = UtilityTools::LoadPicture("farm").value();
    ASSERT_EQ(std::pair(saved.width, saved.height), std::pair(640, 355));
    EXPECT_GT(saved.At(460, 200).r, 200) << "the border of the colours has moved to 480";
    EXPECT_GT(saved.At(500, 200).b, 200);
    // Neither red nor blue contains much green, so a higher value would come from something drawn
    // over the picture.
    EXPECT_TRUE(std::ranges::all_of(saved.pixels, [](Pixel pixel) { return pixel.g < 60; }));
}

TEST_F(PictureEditor, SaveAllIsOnlyForAClueWithoutAPicture) {
    Open();
    for (const char* button : {"ButtonSaveAll", "ButtonLoadPic"}) Tap(button);
    EXPECT_FALSE(IsDirty());
    Key("Right");
    Tap("ButtonSaveAll");
    // The first tap has given hill a picture, so the second one does nothing and adds no messages,
    // just as the tap on farm did.
    Tap("ButtonSaveAll");
    EXPECT_THAT(Messages(), ElementsAre("English Normal level 2 loaded.", "English Normal level 2 word saved.",
                                        "Picture 'hill' size 640×355 saved."));
}

TEST_F(PictureEditor, TheSizeFieldsKeepTheFramesProportions) {
    Open();
    Enter("InputPictureWidth", "1000");
    // The frame is 640 to 355, so a width of 1000 gives 554.7, cut to 554. A negative height still
    // leaves a width of at least 1.
    EXPECT_EQ(TextOf("InputPictureHeight/Text"), "554");
    Enter("InputPictureHeight", "-3");
    EXPECT_EQ(TextOf("InputPictureWidth/Text"), "1");
}

}  // namespace
}  // namespace Quillmoor::LevelEditor
