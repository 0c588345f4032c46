/*
 * Checks that values saved inside nested guards reach the database together when the outermost one
 * ends, even though an exception ended the inner one.
 */
#include <stdexcept>

#include "save/SavedTogether.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

using SavedTogetherTest = GameDataTest;

TEST_F(SavedTogetherTest, TheOutermostGuardStoresHoweverItsInnerOnesEnd) {
    // Opens the database file anew at each call, so it sees what has been stored and not what is
    // still held back.
    const auto stored = [&](const char* key) { return SqlitePreferences(folder / "preferences.db").HasKey(key); };
    {
        const SavedTogether reward;
        FileManager::SetPrefInt("game_gold", 30);
        try {
            const SavedTogether record;
            FileManager::SetPrefString("game_month_collect", "{}");
            throw std::runtime_error("interrupted");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(stored("game_gold") || stored("game_month_collect"));
        EXPECT_EQ(FileManager::GetPrefInt("game_gold", 0), 30);
    }
    EXPECT_TRUE(stored("game_gold") && stored("game_month_collect"));

    SavedTogether early;
    FileManager::SetPrefInt("game_hint", 2);
    // Ending early stores at once, while the guard is still in scope.
    EXPECT_TRUE(early.End());
    EXPECT_TRUE(stored("game_hint"));
}

}  // namespace
}  // namespace Quillmoor
