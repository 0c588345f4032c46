#include "engine/scene/GameTime.h"
#include "journeys/LevelJourney.h"
#include "play/board/ImageQuad.h"
#include "play/entrance/LetterAnimation.h"

namespace Quillmoor {
namespace {

using Style = LetterAnimationStyle;

struct EntranceTiming : LevelJourney {
    void SetUp() override { LaunchAsVeteran(23); }

    /// Plays an entrance in that style, and answers when each tile came to rest on its cell, from the set-off.
    std::map<const ImageQuad*, double> Landings(Style style) {
        StartEntrance(static_cast<int>(style));
        const double start = GameTime::Now();
        std::map<const ImageQuad*, double> landed;
        while (landed.size() < level().quads.size() && GameTime::Now() - start < 5) {
            driver().Frame();
            for (const auto& tile : level().quads) {
                if (tile->node().anchoredPosition == tile->GetTargetPosition())
                    landed.try_emplace(tile.get(), GameTime::Now() - start);
            }
        }
        EXPECT_EQ(landed.size(), level().quads.size());
        return landed;
    }

    static int RowsBelow(const ImageQuad& tile) { return level().game->dataHeight - 1 - tile.GetDataPosition().i; }

    /// The set-off and the first step each take a frame.
    static constexpr double lag = 2 * playtest::Driver::frameLength;
};

TEST_F(EntranceTiming, AFallLandsEachTileWhenItHasFallenItsHeight) {
    for (const auto& [tile, at] : Landings(Style::Fall)) {
        // From 500 units a second under 5000: 2500 t² + 500 t covers the height.
        const double height = 2 * tile->node().Size().y * (RowsBelow(*tile) + 1) + 1000;
        const double expected = (-500 + std::sqrt(500 * 500 + 4 * 2500 * height)) / (2 * 2500);
        EXPECT_NEAR(at, expected + lag, playtest::Driver::frameLength) << RowsBelow(*tile);
    }
}

TEST_F(EntranceTiming, ASlideOvershootsByHalfATilePerRowAndSnapsBack) {
    for (const auto& [tile, at] : Landings(Style::LeftSlide)) {
        const int rows = RowsBelow(*tile);
        // The snap from the overshoot starts from rest under 15000 units a second², a frame after the slide.
        const double snap =
            rows == 0 ? 0 : playtest::Driver::frameLength + std::sqrt(0.5 * tile->node().Size().x * rows / 7500);
        EXPECT_NEAR(at, 0.65 + snap + lag, 1.5 * playtest::Driver::frameLength) << rows;
    }
}

TEST_F(EntranceTiming, ShotTilesLandOneStepOfTheShrinkingSeriesAfterAnother) {
    std::vector<double> landings;
    for (const auto& [tile, at] : Landings(Style::TopShoot)) landings.push_back(at);
    std::ranges::sort(landings);
    for (std::size_t n = 0; n < landings.size(); ++n) {
        EXPECT_NEAR(landings[n], LetterAnimation::CalculateShowDelay(static_cast<int>(n)) + 1 + lag,
                    playtest::Driver::frameLength)
            << n;
    }
}

}  // namespace
}  // namespace Quillmoor
