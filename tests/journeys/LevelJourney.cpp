/*
 * Turns a few rows of text into a saved level, enters it from the home screen and compares the
 * tiles on screen with the model. EnterReef saves the board during the launch and returns once it
 * can be played. Take swipes and waits again, so that the next step of a test meets a board at
 * rest.
 */
#include "journeys/LevelJourney.h"

#include "base/Sources.h"
#include "base/Unicode.h"
#include "engine/scene/Camera.h"
#include "play/board/ImageQuad.h"
#include "play/entrance/LetterAnimationInfo.h"
#include "save/DataManager.h"

namespace Quillmoor {

// Rows must not be empty, and each must be as long as the first, which sets the width.
GameCore LevelJourney::ReefBoard(const Rows& rows) {
    const std::vector<Word> words{{u"ORCA", 0}, {u"ANCHOR", 1}, {u"CORAL", 2}, {u"VASE", 3}};
    GameCore board =
        GameCore::CreateEmpty(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), words, reef);
    for (int i = 0; i < board.dataHeight; ++i) {
        for (int j = 0; j < board.dataWidth; ++j) board.data(i, j).c = rows[i][j] == ' ' ? 0 : rows[i][j];
    }
    board.wordsCount.clear();
    for (const Word& word : words) {
        // A word claims its cells on a copy, so one that lacks a letter leaves nothing half laid
        // on the board. A claimed cell also carries a word number and a position, so ANCHOR has to
        // find another O than the one ORCA took.
        Grid laid = board.data;
        int l = 0;
        for (; l < word.Length(); ++l) {
            const auto cell = std::ranges::find(laid, Status{word.word[l]});
            if (cell == laid.end()) break;
            *cell = {word.word[l], word.no, l};
        }
        if (l < word.Length()) continue;
        board.data = laid;
        board.wordsCount.push_back(word);
    }
    EXPECT_TRUE(board.IsSound());
    return board;
}

void LevelJourney::PlantSnapshot(const GameCore& board) {
    DataManager::SaveGameData(board);
    DataManager::SaveGameLevel(reef);
}

void LevelJourney::EnterReef(const Rows& rows, const std::function<void()>& plant) {
    LaunchAsVeteran(reef, [&] {
        PlantSnapshot(ReefBoard(rows));
        if (plant) plant();
    });
    Enter();
}

void LevelJourney::Enter() {
    Tap("ButtonStart");
    Settle();
}

void LevelJourney::StartEntrance(int style) {
    // The style is drawn from the clock's millisecond: the clock is held on one that draws this style.
    int millisecond = 0;
    while (Random(millisecond).Below(LetterAnimationInfo::styleCount) != style) ++millisecond;
    Tap("ButtonStart");
    while (!level().game) {
        // Aims at the middle of the chosen millisecond, less the frame about to run: for 7 that is
        // 1.0075 s after now. The clock is set again before each frame, or it would run on while
        // the level loads.
        driver().clock().SetNow(now.AddSeconds(1 + (millisecond + 0.5) / 1000 - playtest::Driver::frameLength));
        driver().Frame();
    }
}

void LevelJourney::Settle() {
    // A timeout leaves only Settle, and the calling test goes on.
    ASSERT_TRUE(driver().WaitUntil([] { return level().IsAtRest(); }));
    Do("wait 1");
}

void LevelJourney::Take(std::string_view word) {
    Do(fmt::format("swipe {}", word));
    Settle();
}

LevelJourney::Rows LevelJourney::Tiles() {
    Rows rows(level().game->dataHeight, std::string(level().game->dataWidth, ' '));
    for (const auto& tile : level().quads) {
        const auto [i, j] = tile->GetDataPosition();
        if (tile->IsCanOperate()) rows[i][j] = (tile->IsHint() ? ToLower(tile->text->text) : tile->text->text)[0];
    }
    return rows;
}

std::set<Point> LevelJourney::GoldCells() {
    std::set<Point> cells;
    for (const auto& tile : level().quads) {
        if (tile->IsCanOperate() && tile->IsGoldQuad()) cells.insert(tile->GetDataPosition());
    }
    return cells;
}

void LevelJourney::ExpectTilesInPlace() {
    std::set<Point> covered;
    for (const auto& tile : level().quads) {
        if (!tile->IsCanOperate()) continue;
        const Point cell = tile->GetDataPosition();
        const Rect bounds = tile->node().WorldBounds();
        covered.insert(cell);
        EXPECT_EQ(tile->text->text, ToUtf8(level().game->data[cell].c));
        EXPECT_NEAR(bounds.Width(), level().GetQuadSize(), 0.5f);
        EXPECT_EQ(tile->group->alpha, 1);
        // Two units inside the edges, so that the border between two cells does not decide the
        // answer.
        for (const Vec2 corner : {bounds.min + Vec2{2, 2}, bounds.max - Vec2{2, 2}}) {
            EXPECT_EQ(level().MousePositionToDataPosition(Camera::Current().WorldToScreen(corner)), cell);
        }
    }
    // The set counts two tiles on one cell once, so a doubled tile cannot make up for a missing
    // one.
    EXPECT_EQ(std::ssize(covered), CountLetters(level().game->wordsCount));
}

}  // namespace Quillmoor
