/*
 * Lays boxes of given widths in an area 100 wide around the origin and compares their centres with
 * positions worked out by hand. Upwards is positive, so an area 100 high reaches from -50 to 50
 * both ways. The layout is set up before the boxes are added, and frames run before any bounds are
 * read.
 */
#include "engine/EngineTest.h"
#include "play/complete/AutoWrapLayout.h"

namespace Quillmoor {
namespace {

struct WrapLayout : EngineTest {
    /// The centres of boxes of these widths and 20 high, laid out in 100 by `height`.
    std::vector<Vec2> Lay(std::vector<float> widths, float height, const std::function<void(AutoWrapLayout&)>& setUp) {
        Node& area = Add("Area");
        area.sizeDelta = {100, height};
        setUp(area.Add<AutoWrapLayout>());
        for (const float width : widths) Add("Box", area).sizeDelta = {width, 20};
        Frames(3);
        std::vector<Vec2> centres;
        for (const Node* box : area.Children()) centres.push_back(box->WorldBounds().Center());
        return centres;
    }

    static auto Are(auto... centres) { return testing::ElementsAre(IsNear(centres)...); }
};

TEST_F(WrapLayout, ABoxJoinsTheFirstLineWithRoomFromWhicheverCornerTheLinesStart) {
    const auto aligned = [&](Anchor anchor) {
        return Lay({60, 80, 20}, 100, [&](auto& layout) {
            layout.SetChildAlignment(anchor);
            layout.SetSpacing({10, 10});
        });
    };
    // The first box spans -50 to 10. The second would need 60 + 10 + 80 = 150 and starts a new
    // line, but the third still fits the first line, as 60 + 10 + 20 = 90.
    EXPECT_THAT(aligned(Anchor::UpperLeft), Are(Vec2{-20, 40}, Vec2{-10, 10}, Vec2{30, 40}));
    EXPECT_THAT(aligned(Anchor::LowerRight), Are(Vec2{20, -40}, Vec2{10, -10}, Vec2{-30, -40}));
    EXPECT_THAT(aligned(Anchor::MiddleCenter), Are(Vec2{-15, -15}, Vec2{0, 15}, Vec2{35, -15}));
}

TEST_F(WrapLayout, ColumnsWrapToTheRight) {
    // Two boxes 20 high fill a column of 40, so the third starts a column 30 further right.
    EXPECT_THAT(Lay({30, 30, 30}, 40, [](auto& layout) { layout.SetStartAxis(Axis::Vertical); }),
                Are(Vec2{-35, 10}, Vec2{-35, -10}, Vec2{-5, 10}));
}

TEST_F(WrapLayout, OnlyBestFitShrinksForTheHeight) {
    // Two lines need 40 and get 30. Without best fit the second line hangs out below; with it
    // everything shrinks by 30 / 40 = 0.75, which makes the boxes 60 by 15.
    EXPECT_THAT(Lay({80, 80}, 30, [](auto&) {}), Are(Vec2{-10, 5}, Vec2{-10, -15}));
    EXPECT_THAT(Lay({80, 80}, 30, [](auto& layout) { layout.SetBestFit(true); }),
                Are(Vec2{-20, 7.5f}, Vec2{-20, -7.5f}));
}

}  // namespace
}  // namespace Quillmoor
