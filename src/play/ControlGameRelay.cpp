/*
 * Checks whether the board still has a removable word and lays it anew if not. ShowCanRemove
 * delays the check; ShowCanRemoveNow judges the settled board and calls GameReset when no word is
 * left to take. The search runs as a job on copies, and InstallRelaidBoard swaps its result in and
 * moves the existing tiles.
 */
#include "base/Sources.h"
#include "base/Unicode.h"
#include "engine/jobs/Jobs.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "rules/BoardSearch.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"

namespace Quillmoor {

GameCore ControlGame::GetGameNextStatus() const {
    return BoardSearch::GetGameNextStatus(*game);
}

void ControlGame::ShowCanRemove(float time, int invokeParam) {
    if (Mode() != GameMode::DailyChallenge) ControlNotification::Instance->SetHintWord(ToUtf8(game->GetHint()));
    // The word just removed is remembered until the check runs. A newer request replaces a waiting
    // one.
    invokeCanRemove = invokeParam;
    CancelInvoke(canRemoveStep);
    Invoke(canRemoveStep, time, [this] { ShowCanRemoveNow(); });
}

void ControlGame::ShowCanRemoveNow() {
    const GameCore settled = GetGameNextStatus();
    const std::vector<bool> canRemove = settled.FindCanRemove();
    for (int no = 0; no < std::ssize(canRemove); ++no) {
        // The word just removed keeps its mark although it can no longer be found on the board.
        // The exemption lasts for one check.
        canRemove[no] || no == invokeCanRemove ? canvasGameText->ShowCanRemove(no) : canvasGameText->HideCanRemove(no);
    }
    invokeCanRemove = -1;
    if (settled.IsWin() || std::ranges::count(canRemove, true) > 0) return;
    GameReset();
    controlSound->PlayAutoReset();
}

void ControlGame::CheckNowCanRemove() {
    if (magnifiterNo != -1 && !GetGameNextStatus().FindCanRemove()[magnifiterNo]) GameReset();
}

void ControlGame::GameReset(int maxCount, float maxTime, double counter) {
    CancelInvoke(horizontalMoveStep);
    isAsync = true;
    const BoardSearch::RelayOptions options{maxCount, maxTime, counter, magnifiterNo};
    // The job gets its own board, random source and clock, so it shares none of them with the
    // running game.
    auto search = [board = game->GameClone(), options, random = Sources::random().Fork(),
                   clock = std::shared_ptr(Sources::clock().Fork()), token = resetToken.Renew()] {
        return BoardSearch::AsyncReset(board, options, random, *clock, token);
    };
    Jobs::Run(*this, resetToken, std::move(search), [this](std::optional<GameCore> board) {
        if (board) InstallRelaidBoard(std::move(*board));
    });
}

void ControlGame::InstallRelaidBoard(GameCore board) {
    game = std::move(board);
    // The cells that were selected hold other letters now.
    game->ClearStartAndEnd();
    isAsync = false;
    isStart = true;
    // The offset comes first, since shadows and tiles are both placed by it.
    ResetGameMoveQuadToCenter(size.x);
    ResetShadow(false);
    ResetMoveQuads();
    ShowCanRemove(canRemoveDelay, -1);
    // The target keeps its number but its letters lie in other cells, so the marks are set again.
    RefreshShowQuadMagnifier();
    GameSave(false);
}

}  // namespace Quillmoor
