/*
 * Stores the running level, checks a stored one against the current word list, and rebuilds play
 * from it. GameSave is the writer. GameDataCheck ends in one of four ways: drop the snapshot,
 * repair it in a background job, swap its data in place, or take it as it stands. GameRecover
 * builds the board from gameSave, which must therefore hold a board before the call. The
 * magnifier's target and the two use counts pass between these steps in fields shared with the
 * rest of the controller.
 */
#include "base/Log.h"
#include "base/Sources.h"
#include "engine/jobs/Jobs.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "rules/BoardSearch.h"
#include "rules/GameDataAnalysis.h"
#include "save/DataManager.h"
#include "strategy/GuideStrategy.h"

// A snapshot is several files, and the process can die between any two of them. So the board is the authority:
// whatever disagrees with it is worked out again or dropped.

namespace Quillmoor {
namespace {

/// By word number, whether the word is still on the board.
std::vector<bool> RemainingWords(const GameCore& board) {
    // Sized by all the level's words but filled from those left: with three words, of which 0 and
    // 2 are left, the result is true, false, true. A word number beyond the list makes at() throw.
    std::vector<bool> remains(board.words.size());
    for (const Word& word : board.wordsCount) remains.at(word.no) = true;
    return remains;
}

}  // namespace

void ControlGame::GameSave(bool clearNo) {
    if (!game) return;
    gameSave = GetGameNextStatus();
    gameSave->ClearStartAndEnd();
    // GameDataCheck compares this number with Level(), so a won level, stored as -1, is not taken
    // up again.
    levelSave = isWin ? -1 : Level();
    completeSave = RemainingWords(*gameSave);
    // Despite the flag's name, the target itself survives; just the two use counts go back to
    // zero.
    if (clearNo) hintCountSave = magnifiterCountSave = 0;
    // The test for -1 must come first, because the number is then used as an index. The list is
    // the one made above, so a word that is leaving the board loses its mark in storage.
    const bool hasTarget = magnifiterNo != -1 && completeSave[magnifiterNo];

    DataManager::SaveGameData(*gameSave);
    DataManager::SaveGameLevel(levelSave);
    DataManager::SaveGameComplete(completeSave);
    DataManager::SaveHintCountSave(hintCountSave);
    DataManager::SaveMagnifiterCountSave(magnifiterCountSave);
    DataManager::SaveCanvasQuadOffset(canvasQuadOffset);
    hasTarget ? DataManager::SaveMagnifiterNoSave(magnifiterNo) : DataManager::ClearMagnifiterNoSave();
    // The tiles may not have fallen yet, but the saved board has.
    DataManager::SaveGoldQuadPoint(GoldCellsOn(*gameSave));
    // Only now that no saved board holds them may their coins be saved, or a kill in between would pay them twice.
    SendLeavingGold(*gameSave);
}

void ControlGame::GameDataCheck(const std::vector<Word>& list) {
    resetToken.Renew();
    isRepairing = false;
    const std::optional<GameCore> saved = DataManager::LoadGameData();
    if (!saved || DataManager::LoadGameLevel() != Level()) return;

    GameDataAnalysis analysis(*saved, RemainingWords(*saved), list);
    // Loaded before the branches, because RepairSnapshot searches with the target and CheckItemUse
    // works on all three.
    magnifiterNo = DataManager::LoadMagnifiterNoSave();
    hintCountSave = DataManager::LoadHintCountSave();
    magnifiterCountSave = DataManager::LoadMagnifiterCountSave();

    // The stored level number has matched already, but the board carries a number of its own. A
    // difference there drops the snapshot only if its data would need replacing too.
    const bool isOtherLevel = saved->level != Level() && analysis.IsNeedReplace();
    if (isOtherLevel || analysis.IsNeedRestart()) return DropSnapshot();
    if (analysis.IsNeedReset()) return RepairSnapshot(std::move(analysis));
    if (analysis.IsNeedReplace()) {
        GuideStrategy::ClearRemoveWordGuide(Mode());
        analysis.ReplaceDatas();
        DataManager::SaveGameData(analysis.GetGame());
    }
    CheckItemUse(analysis);
}

// The stored board is not erased. Level -1 is enough to make the next GameDataCheck turn away from
// it.
void ControlGame::DropSnapshot() {
    GuideStrategy::ClearRemoveWordGuide(Mode());
    DataManager::SaveGameLevel(-1);
    ForgetTarget();
    ClearBonusWords();
}

void ControlGame::RepairSnapshot(GameDataAnalysis analysis) {
    GuideStrategy::ClearRemoveWordGuide(Mode());
    analysis.ReplaceWords();
    isRepairing = true;
    // The search gets copies and forked sources rather than the controller's own state. The words
    // must be replaced before this line, since the board is captured here.
    auto search = [saved = analysis.GetGame(), target = magnifiterNo, random = Sources::random().Fork(),
                   clock = std::shared_ptr(Sources::clock().Fork()),
                   token = resetToken] { return BoardSearch::AsyncRepair(saved, target, random, *clock, token); };
    Jobs::Run(*this, resetToken, std::move(search), [this, analysis](const std::optional<GameCore>& board) {
        isRepairing = false;
        if (!board) return DropSnapshot();
        CheckItemUse(analysis);
        // Until this write, storage still holds the old board, so a process killed during the
        // search meets the same repair at its next check.
        DataManager::SaveGameData(*board);
    });
}

void ControlGame::CheckItemUse(const GameDataAnalysis& gda) {
    gda.GetItemUseCount(magnifiterNo, magnifiterCountSave, hintCountSave);
    DataManager::SaveMagnifiterNoSave(magnifiterNo);
    DataManager::SaveHintCountSave(hintCountSave);
    DataManager::SaveMagnifiterCountSave(magnifiterCountSave);
}

void ControlGame::GameRecover() {
    const double began = Sources::clock().Seconds();
    listBonusWords = DataManager::LoadListBonusWords();
    SetTextBonusCount();
    SetGameText();

    game = BoardSearch::GetGameNextStatus(*gameSave);
    // The saved board may carry another level's number, as GameDataCheck allows for.
    game->level = Level();
    BuildBoardView();
    CheckGoldQuad(DataManager::LoadGoldQuadPoint());

    // Worked out from the board just built, not loaded from what SaveGameComplete wrote.
    completeSave = RemainingWords(*game);
    for (const Word& word : wordsNo) {
        if (!completeSave[word.no]) canvasGameText->ShowButton(word.no, false);
    }
    ShowCanRemove(canRemoveDelay, -1);
    RecoverItemProgress();
    Log::Info("recover time:{}", Sources::clock().Seconds() - began);
}

void ControlGame::RecoverItemProgress() {
    const int target = DataManager::LoadMagnifiterNoSave();
    if (target == -1 || game->GetCanRemovePoints(target).empty()) return;

    // One letter always stays hidden, so that replaying the uses cannot remove the word.
    const int most = wordsNo[target].Length() - 1;
    magnifiterNo = target;
    // For a word of five letters the limit is 4, so a stored 7 becomes 4 and a stored -2 becomes
    // 0. The word needs at least one letter, or the upper bound would fall below the lower.
    hintCountSave = std::clamp(DataManager::LoadHintCountSave(), 0, most);
    magnifiterCountSave = std::clamp(DataManager::LoadMagnifiterCountSave(), 0, most);
    for (int use = 0; use < hintCountSave; ++use)
        canvasGameText->ShowCompleteWordHint(wordsNo, target, magnifiterNo, false);
    for (int use = 0; use < magnifiterCountSave; ++use) ShowQuadMagnifierWithoutAnimation();
}

}  // namespace Quillmoor
