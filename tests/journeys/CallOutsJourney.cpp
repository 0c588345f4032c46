/*
 * Places each call-out from its prefab on a running level, starts it by hand and reads its state
 * at chosen moments. Time moves only through "wait" commands, and alphas or animator flags are
 * checked between them. Settings such as duration and maximum width are written before the call
 * that starts or builds the call-out.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "journeys/LevelJourney.h"
#include "play/complete/CongratsQuads.h"
#include "play/complete/ImageGreat.h"
#include "play/complete/ImageUnbelievable.h"

namespace Quillmoor {
namespace {

/// The praise and the congratulation row, each on its own over a running level.
struct CallOuts : LevelJourney {
    void SetUp() override { EnterReef(stacked); }

    template <class CallOut>
    static CallOut& Place() {
        return CallOut::prefab.template Instantiate<CallOut>(*level().canvasAnimation2);
    }
};

TEST_F(CallOuts, EachPraisePopsInHoldsAndFadesOnItsOwnClock) {
    auto& great = Place<ImageGreat>();
    great.duration = 0.5f;
    great.Show({});
    auto& unbelievable = Place<ImageUnbelievable>();
    unbelievable.PlayAnimation({});
    // The loop asks these references whether a call-out still exists, which `great` and
    // `unbelievable` cannot tell once it is gone.
    const Ref<CanvasGroup> greatLook = great.group;
    const Ref<CanvasGroup> unbelievableLook = unbelievable.canvasGroup;

    // Seconds from the start, and the alphas of the two then; -1 once a call-out is gone.
    const std::tuple<float, float, float> moments[] = {{0.3f, 0.4f, 1}, {1.2f, 1, 1},     {1.4f, 1, 0.3f},
                                                       {2.4f, 1, -1},   {2.7f, 0.3f, -1}, {3.1f, -1, -1}};
    float clock = 0;
    for (const auto& [at, greatAlpha, unbelievableAlpha] : moments) {
        // The table holds absolute times but "wait" takes a length: 0.3, then 1.2 - 0.3 = 0.9,
        // then 0.2. The rows must therefore stay in ascending order.
        Do(fmt::format("wait {}", at - std::exchange(clock, at)));
        SCOPED_TRACE(at);
        for (const auto& [look, expected] : {std::pair{greatLook, greatAlpha}, {unbelievableLook, unbelievableAlpha}}) {
            if (expected < 0) {
                EXPECT_FALSE(look);
            } else if (expected == 1) {
                EXPECT_EQ(look->alpha, 1);
            } else {
                // A fraction in the table only means part-way; 0.4 and 0.3 themselves are not
                // compared.
                EXPECT_GT(look->alpha, 0);
                EXPECT_LT(look->alpha, 1);
            }
        }
    }
}

TEST_F(CallOuts, TheCongratulationRowShrinksToFitAndItsLettersLandInTurn) {
    auto& row = Place<CongratsQuads>();
    // "WELL DONE" has nine characters, so room for six gives a scale of 6/9, while the shadow
    // keeps its unscaled width of nine.
    row.maxWidth = 6 * row.quadWidth;
    row.Init("WELL DONE");
    EXPECT_NEAR(row.node().scale.x, 2.0f / 3, 1e-5f);
    EXPECT_EQ(row.transImageShadow->sizeDelta.x, 9 * row.quadWidth);

    std::vector<Animator*> tiles;
    for (Node* child : row.node().Children()) {
        if (auto* tile = child->Get<Animator>()) tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 9u) << "the space is a tile as well";
    const auto landed = [&] { return std::ranges::count_if(tiles, [](auto* tile) { return tile->GetBool("Jump"); }); };
    Do("wait 0.45");
    EXPECT_EQ(landed(), 0);
    Do("wait 0.1");
    EXPECT_EQ(landed(), 1);
    Do("wait 0.7");
    EXPECT_EQ(landed(), 8);
    Do("wait 0.1");
    EXPECT_EQ(landed(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(tiles[i]->node().anchoredPosition, CongratsQuads::CalculateLocalPosition(9, i, row.quadWidth));
        EXPECT_EQ(tiles[i]->node().rotation, 0);
    }
}

}  // namespace
}  // namespace Quillmoor
