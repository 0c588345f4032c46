/*
 * Checks how the dictionary entries for a word become the numbered lines shown to the player.
 */
#include <gmock/gmock.h>

#include "content/GameLevelData.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;

TEST(WordMean, NumbersTheMeaningsFromTheRichestGroupDown) {
    GameLevelData data;
    // Both "bank" entries are merged regardless of case. The noun's two meanings come first, and
    // the empty verb meaning takes no number.
    data.wordMeans = {{"bank", {{std::nullopt, {"a <strong>tilt</strong>"}}, {"adj", {"a"}}, {"verb", {"b1", ""}}}},
                      {"band", {{"noun", {"other"}}}},
                      {"bank", {{"noun", {"c1", "c2"}}}}};
    EXPECT_THAT(data.GetWordMean("BANK").means,
                ElementsAre("1.(noun)c1", "2.(noun)c2", "3.(verb)b1", "4.(adj)a", "5.a <b>tilt</b>"));
    EXPECT_THAT(data.GetWordMean("RIVER").means, ElementsAre());

    data.wordMeans.reset();
    // Without a dictionary there is one empty line; an unknown word gives none.
    EXPECT_THAT(data.GetWordMean("BANK").means, ElementsAre(""));
}

}  // namespace
}  // namespace Quillmoor
