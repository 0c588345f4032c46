#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "journeys/LevelJourney.h"
#include "play/board/ImageQuad.h"

namespace Quillmoor {
namespace {

struct TileMotion : LevelJourney {
    void SetUp() override { EnterReef(stacked); }

    static ImageQuad& At(Point cell) {
        const auto found = std::ranges::find_if(
            level().quads, [&](const auto& tile) { return tile->IsCanOperate() && tile->GetDataPosition() == cell; });
        return **found;
    }
    /// The tile of the V of VASE, at the top of the stack.
    static ImageQuad& Top() { return At({0, 2}); }

    /// Runs frames for that long, and answers what `sample` said in each, without its repeats.
    template <class Value>
    std::vector<Value> Watch(float seconds, const std::function<Value()>& sample) {
        std::vector<Value> seen;
        for (const double end = GameTime::Now() + seconds; GameTime::Now() < end;) {
            driver().Frame();
            if (const Value value = sample(); seen.empty() || seen.back() != value) seen.push_back(value);
        }
        return seen;
    }
};

TEST_F(TileMotion, AVibrationSwingsTwiceATenthOfTheTileToEachSideAndStopsOnItsCell) {
    ImageQuad& tile = Top();
    const Vec2 cell = tile.GetTargetPosition();
    const float reach = 0.1f * tile.node().Size().x;
    for (const int axis : {0, 1}) {
        SCOPED_TRACE(axis);
        axis == 0 ? tile.SetModeHorizontal() : tile.SetModeVertical();
        const auto offsets = Watch<float>(0.5f, [&] {
            EXPECT_EQ(tile.node().anchoredPosition[1 - axis], cell[1 - axis]);
            return tile.node().anchoredPosition[axis] - cell[axis];
        });
        // At 1000 units a second a swing of a tenth of a tile takes a frame or two.
        std::vector<float> ends;
        std::ranges::copy_if(offsets, std::back_inserter(ends), [&](float x) { return std::abs(x) == reach; });
        EXPECT_EQ(ends, (std::vector<float>{reach, -reach, reach, -reach}));
        EXPECT_EQ(tile.node().anchoredPosition, cell);
    }
}

TEST_F(TileMotion, AShakeTipsTenDegreesEachWayThreeTimesAFrameAtATime) {
    ImageQuad& tile = Top();
    tile.SetModeShake();
    int frame = 0;
    int lastTurned = 0;
    const auto angles = Watch<float>(1, [&] {
        if (++frame; tile.node().rotation != 0) lastTurned = frame;
        return tile.node().rotation;
    });
    EXPECT_EQ(*std::ranges::max_element(angles), 10);
    EXPECT_EQ(*std::ranges::min_element(angles), -10);
    EXPECT_EQ(std::ranges::count_if(angles, [](float z) { return std::abs(z) == 10; }), 6);
    // Counted in frames, not seconds: about half a second at sixty frames a second.
    EXPECT_NEAR(lastTurned, 30, 2);
    EXPECT_EQ(tile.node().rotation, 0);
}

TEST_F(TileMotion, AShuffleArcIsNotCutShortByAFallAndEndsOnTheNewCell) {
    ImageQuad& tile = Top();
    const Vec2 from = tile.GetTargetPosition();
    tile.ResetBottomButton(200);
    const Vec2 to = tile.GetTargetPosition();
    tile.ResetMove();
    Do("wait 0.15");
    tile.SetMoveMode(ImageQuad::MoveMode::Glide);
    // Downwards, the apex lies to the right of the way: at -x on the screen.
    EXPECT_LT(tile.node().anchoredPosition.x, from.x - 40);
    Do("wait 0.2");
    EXPECT_EQ(tile.node().anchoredPosition, to);
    tile.ResetBottomButton(-200);
}

TEST_F(TileMotion, EachLetterOfATakenWordLandsATenthOfASecondAfterTheOneBefore) {
    std::vector<ImageQuad*> word;
    for (int column = 2; column < 6; ++column) word.push_back(&At({0, column}));
    Do("swipe VASE");
    // The take settles which tile stands for which letter.
    std::ranges::sort(word, {}, &ImageQuad::GetL);
    const double start = GameTime::Now();
    std::vector<double> landed(word.size());
    std::vector<bool> fading(word.size());
    Watch<int>(1.3f, [&] {
        const double now = GameTime::Now() - start;
        for (std::size_t l = 0; l < word.size(); ++l) {
            const float alpha = word[l]->node().Get<CanvasGroup>()->alpha;
            if (alpha < 1 && !fading[l]) {
                fading[l] = true;
                EXPECT_GT(now, 0.8 * ImageQuad::CalculateRemoveTime(static_cast<int>(l)) - 0.05) << l;
            }
            if (alpha == 0 && landed[l] == 0) landed[l] = now;
        }
        return 0;
    });
    for (std::size_t l = 0; l < word.size(); ++l) EXPECT_NEAR(landed[l], 0.66 + 0.1 * l, 0.05) << l;
}

}  // namespace
}  // namespace Quillmoor
