/*
 * Turns a finger on the board into a run of letters, and its lifting into a verdict on that run.
 * While touches are taken, Update calls FollowFinger with a finger down and Release without one.
 * p1 is the run's first cell and also the sign that a selection is open; p2 is the latest cell
 * accepted, and p3 the end that last pulsed. The game object works out the run between p1 and p2,
 * and CheckRun then sorts it into a word of the level, a bonus word or a miss.
 */
#include "base/Sources.h"
#include "base/Unicode.h"
#include "engine/scene/Camera.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/complete/ImageGreat.h"
#include "play/items/CanvasGameButton.h"
#include "play/panel/CanvasGameText.h"
#include "play/tutorial/CanvasGuide.h"
#include "services/ControlSound.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

bool ControlGame::TakesTouches() const {
    // A re-lay during the entrance marks the level as running before its tiles can follow a finger.
    const bool isEntering = canvasQuad->IsPlaying() || coroutineShowUI.IsRunning();
    const bool isCovered = isShowBonus || (control->UseControlCanvas() && !EnablePlayInControlCanvas);
    return isStart && !isEntering && !isCovered && !isAsync && CanPlay;
}

// Stricter than TakesTouches: a finger may already select while one of the two delayed steps is
// still due, but the board does not count as resting then.
bool ControlGame::IsAtRest() const {
    return TakesTouches() && !isAutoMove && !IsInvoking(horizontalMoveStep) && !IsInvoking(canRemoveStep);
}

void ControlGame::Update() {
    // Cleared before the guard and set again by TakeWord, so Release refreshes the magnifier in
    // the very frame in which a word was taken.
    isRemoveQuad = false;
    if (!isStart || !TakesTouches()) return;
    ControlInput::IsTouching() ? FollowFinger() : Release();
}

std::optional<Point> ControlGame::MousePositionToDataPosition(Vec2 position) const {
    const Vec2 extent = size * Vec2{static_cast<float>(width), static_cast<float>(height)};
    // Measured from the board's lower left corner, while rows count from the top, hence the flip
    // below. With 5 rows of height 100, y = 430 gives floor 4 and row 0. Floor matters just
    // outside the edge: y = -20 gives -1 and row 5, which is off the board, where a plain cast
    // would give 0 and row 4.
    const Vec2 fromCorner =
        PlatformUtility::MainCamera().ScreenToWorld(position) - Vec2{canvasQuadOffset, quadOffset} + extent / 2;
    const Point cell{height - 1 - static_cast<int>(std::floor(fromCorner.y / size.y)),
                     static_cast<int>(std::floor(fromCorner.x / size.x))};
    const Point nearest{std::clamp(cell.i, 0, height - 1), std::clamp(cell.j, 0, width - 1)};
    // A run must start on the board, but once begun it may leave it and then sticks to the nearest
    // edge cell.
    if (cell != nearest && !p1) return {};
    return nearest;
}

void ControlGame::FollowFinger() {
    game->ClearStartAndEnd();
    ClearSelectQuad();
    const std::optional<Point> cell = MousePositionToDataPosition(ControlInput::TouchPosition());
    if (cell && CanTouch(*cell)) {
        // The start stays fixed for the whole swipe. Over a cell that CanTouch refuses, p2 keeps
        // its value, so the run holds its last end. p2 is set whenever p1 is, which the
        // dereference below relies on.
        if (!p1) p1 = cell;
        p2 = cell;
    }
    if (!p1) return;
    game->GetStartAndEnd(*p1, *p2);
    ShowRun();
}

void ControlGame::ShowRun() {
    const std::vector<Point>& run = game->points;
    SetSelectQuad(run);
    selectCount = static_cast<int>(run.size());
    if (!isGuideMode) canvasGameText->SetSelectText(ToUtf8(game->GetString()));
    if (run.empty()) return;

    // selectCountNow is the length last shown. Growing from 3 to 4 plays the select sound for 4,
    // shrinking back plays the cancel sound for 3, and an unchanged length is silent.
    if (selectCount > selectCountNow) controlSound->PlaySelect(selectCount);
    if (selectCount < selectCountNow) controlSound->PlayCancelSelect(selectCount);
    selectCountNow = selectCount;
    // The exchange stores the new end and yields the old one, so a tile pulses when the end
    // reaches it, not in each frame the finger rests there. An empty p3 differs from any cell, so
    // the first tile pulses too.
    if (std::exchange(p3, run.back()) != run.back()) SetSelectOnce(run.back());
}

void ControlGame::Release() {
    if (p1) {
        // Must come before the clearing below, because CheckRun reads the run and its string from
        // the game. A single letter is dropped without a verdict.
        if (!isAutoMove && game->points.size() >= 2) CheckRun();
        p1 = p2 = p3 = std::nullopt;
        selectCountNow = 0;
        ClearSelectQuad();
        game->ClearStartAndEnd();
        selectCount >= 2 ? canvasGameText->HideSelectText() : canvasGameText->HideSelectTextNow();
    }
    // Outside the test on p1, so a win is looked for in each frame that gets here without a
    // finger, swipe or no swipe.
    if (game->IsWin()) GameWin();
    if (isRemoveQuad) RefreshShowQuadMagnifier();
}

void ControlGame::CheckRun() {
    // Words of the level come first, so one that is also in the bonus list is taken as a level
    // word.
    if (int no = -1; game->CompareString(no)) return TakeWord(no);

    const std::string text = ToUtf8(game->GetString());
    // While a guide is shown, even a valid bonus word counts as a miss.
    if (!IsNew || isGuideMode || !control->CompareListBonusWord(game->GetString(), wordsNo)) {
        successFlag = false;
        canvasGameText->PlayAnimationVibration();
        SelectVibration(game->points);
        OnWordInvaild.Raise(text);
    } else if (CompareListBonusWords(text)) {
        canvasGameButton->node().BroadcastMessage("PlayAnimationBonusExist");
        SelectShake(game->points);
        canvasGameText->PlayAnimationShake();
        OnBonusExist.Raise(text);
    } else {
        // Neither bonus branch touches successFlag, so a bonus word leaves a streak of level words
        // as it was.
        CountBonusWord();
    }
}

void ControlGame::TakeWord(int no) {
    RemoveFromModel(no);
    RemoveQuads(no);
    SettleAfterRemoval();
    no == magnifiterNo ? ClearQuadMagnifiter() : CheckNowCanRemove();
    isRemoveQuad = true;
    ShowCanRemove(canRemoveDelay, no);
    if (isGuideMode) {
        // Asked before QuitGuide, while the current guide is still in place.
        isGuideMode = CanvasGuide::Instance->HasOtherGuide();
        CanvasGuide::Instance->QuitGuide();
        ClearQuadGuide();
    }
    OnWordVaild.Raise(ToUtf8(wordsNo[no].word));
    // Set last, so everything above, the event's listeners included, still sees how the previous
    // judged swipe ended.
    successFlag = true;
}

void ControlGame::SetSelectQuad(const std::vector<Point>& points) {
    for (ImageQuad* tile : QuadsAt(points)) tile->SetSelected();
}

void ControlGame::ClearSelectQuad() {
    for (ImageQuad* tile : OperableQuads()) tile->ClearSelected();
}

void ControlGame::SetSelectOnce(Point point) {
    if (ImageQuad* tile = QuadAt(point)) tile->SelectedOnce();
}

void ControlGame::SelectVibration(const std::vector<Point>& points) {
    controlSound->PlayMistake();
    for (ImageQuad* tile : QuadsAt(points)) {
        // A run whose ends share a row swings sideways; any other swings up and down.
        points.front().i == points.back().i ? tile->HorizontalVibration() : tile->VerticalVibration();
    }
}

void ControlGame::SelectShake(const std::vector<Point>& points) {
    controlSound->PlayBonusExist();
    for (ImageQuad* tile : QuadsAt(points)) tile->SetModeShake();
}

void ControlGame::CheckImageGreat(const std::string& word) {
    constexpr int longWord = 6;
    const int removed = GetRemovedCount();
    const bool followsOrPrecedesPraise = removed == 2 || game->wordsCount.size() == 1;
    const bool isEarned = !followsOrPrecedesPraise && (LetterCount(word) >= longWord || successFlag);
    // The first word removed and the winning one are praised for certain. The second, and one that
    // leaves a single word, are otherwise passed over. In between, a word of six letters or a
    // standing streak gets praise about half the time, and a random number is drawn only in that
    // case.
    if (removed == 1 || game->IsWin() || (isEarned && Sources::random().Value() > 0.5f)) ShowImageGreat();
}

void ControlGame::ShowImageGreat() {
    Node& layer = IsSwipeGuide(CanvasGuide::Instance->PeekCurrentGuide()) ? *canvasAnimation2 : *canvasAnimation1;
    preImageGreat.Instantiate<ImageGreat>(layer).Show(canvasGameText->rectUnbelievable->WorldPosition());
}

}  // namespace Quillmoor
