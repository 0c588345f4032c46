/*
 * Runs the paid helpers: the magnifier, the hint and the shuffle. A tap is admitted by
 * BeginItemTap, PrepareItemTarget makes sure there is a word to work on, and only then is stock or
 * gold taken. The magnifier and hint share one target, magnifiterNo, which stays until its word is
 * removed or the level stops. Revealing the last letter removes the word from the model at once,
 * while its tiles follow on a timer. isAutoMove and isAsync hold off further taps during a removal
 * and a re-lay.
 */
#include "analytics/FlurryAnalyticsManager.h"
#include "base/Log.h"
#include "base/Unicode.h"
#include "config/GameConfig.h"
#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/effects/ItemAnimation.h"
#include "play/effects/LetterParticle.h"
#include "play/panel/CanvasGameText.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

/// How long a completed target stays marked on the board, and how long taps are ignored after it has flown.
constexpr float targetShowTime = 0.5f;
constexpr float autoMoveTime = 1.5f;

const GameConfig::Game& Prices() {
    return GameConfig::Current().game;
}

/// Takes one from the player's stock, if there is one.
bool TakeFromStock(GameItemType item) {
    if (DataManager::LoadItemCount(item) <= 0) return false;
    DataManager::RemoveItemCount(item, 1);
    return true;
}

}  // namespace

bool ControlGame::BeginItemTap(GameItemType item) {
    // The bar still fades for a moment after the level has ended.
    if (isAutoMove || isAsync || !game || game->IsWin()) return false;
    control->PlaySoundClick();
    // The tap is logged before any payment, so taps that end in the shop count too.
    switch (item) {
        case GameItemType::Magnifier: FlurryAnalyticsManager::LogTapBoost1(); break;
        case GameItemType::Hint: FlurryAnalyticsManager::LogTapBoost2(); break;
        case GameItemType::Shuffle: FlurryAnalyticsManager::LogTapBoost3(); break;
    }
    FlurryAnalyticsManager::LogLevelUseProps(Mode(), Level(), LocalizationManager::Instance().Language(),
                                             FlurryAnalyticsManager::PropsOf(item));
    return true;
}

/// Answers whether there is a word for the magnifier and the hint to work on. It is asked before anything is paid.
bool ControlGame::PrepareItemTarget() {
    if (!game || isAsync || isAutoMove) return false;
    // A target that reads straight only until the columns close up would be lost again.
    if (IsInvoking(horizontalMoveStep)) {
        CancelInvoke(horizontalMoveStep);
        GameHorizontalMove();
    }
    // Without a target it is enough that some word can be removed. With one, the check may find it
    // blocked and start a re-lay, which sets isAsync; the answer is then false and nothing is
    // paid.
    if (magnifiterNo == -1) return game->GetCanRemoveCount() != -1;
    CheckNowCanRemove();
    return !isAsync;
}

// Gold equal to the price is enough, and a price of 0 passes for any balance that is not negative.
// Otherwise the shop opens and nothing is taken.
bool ControlGame::PayOrShop(int price) {
    const bool canPay = control->GetGold() >= price;
    canPay ? control->Pay(price) : control->ShowCanvasShop();
    return canPay;
}

void ControlGame::OnClickMagnifier() {
    if (!BeginItemTap(GameItemType::Magnifier) || !PrepareItemTarget()) return;
    // The stock goes first; gold is asked for only when it is empty. The count rises before the
    // item is used, because completing the word resets it to 0 later.
    if (TakeFromStock(GameItemType::Magnifier) || PayOrShop(Prices().MagnifierPrice)) {
        ++magnifiterCountSave;
        UseItemMagnifier();
    }
    GameSave(false);
}

void ControlGame::OnClickHint() {
    if (!BeginItemTap(GameItemType::Hint) || !PrepareItemTarget()) return;
    if (TakeFromStock(GameItemType::Hint) || PayOrShop(Prices().HintPrice)) {
        ++hintCountSave;
        UseItemHint();
    }
    GameSave(false);
}

// A shuffle lays the letters anew, so it needs no target word.
void ControlGame::OnClickShuffle() {
    if (!BeginItemTap(GameItemType::Shuffle)) return;
    if (TakeFromStock(GameItemType::Shuffle) || PayOrShop(Prices().ShufflePrice)) UseItemShuffle();
}

void ControlGame::OnClickRewardVideo() {
    control->PlaySoundClick();
    control->ShowRewardVideo(RewardRequestSource::GameReward);
}

// Goes by gold alone and leaves the stock untouched. Free means a price of 0, so the same path
// runs through to the save.
bool ControlGame::TryPayHint(bool free) {
    if (!PrepareItemTarget() || !PayOrShop(free ? 0 : Prices().HintPrice)) return false;
    ++hintCountSave;
    UseItemHint();
    GameSave(false);
    return true;
}

bool ControlGame::TryPayShuffle(bool free) {
    if (!game || isAutoMove || !PayOrShop(free ? 0 : Prices().ShufflePrice)) return false;
    UseItemShuffle();
    return true;
}

void ControlGame::UseItemMagnifier() {
    if (!game) return Log::Warning("game == null");
    if (!PrepareItemTarget()) return;
    ShowQuadMagnifier();
    GameSave(isAutoMove);
    controlSound->PlayItemMagnifier();
    OnUseGameItem.Raise(GameItemType::Magnifier);
}

void ControlGame::UseItemHint() {
    // Checked again because this can be called without a tap. Right after a tap's own check it
    // finds the same state.
    if (!PrepareItemTarget()) return;
    canvasGameText->ShowCompleteWordHint(wordsNo, game->GetCanRemoveCount(), magnifiterNo, true);
    controlSound->PlayItemHint();
    OnUseGameItem.Raise(GameItemType::Hint);
}

void ControlGame::UseItemShuffle() {
    GameReset();
    controlSound->PlayItemReset();
    OnUseGameItem.Raise(GameItemType::Shuffle);
}

// Needs a game and a target that can be removed, as PrepareItemTarget establishes. Marks one more
// letter per call and returns its tile; the call that marks the last letter also starts the
// removal.
ImageQuad* ControlGame::ShowQuadMagnifierWithoutAnimation() {
    if (magnifiterNo == -1) magnifiterNo = game->GetCanRemoveCount();
    const std::vector<Point> cells = game->GetCanRemovePoints(magnifiterNo);
    // The count starts at -1, so the first call marks cell 0. For a four-letter word the first
    // three calls return early, and the fourth reaches 3 and goes on.
    ImageQuad* tile = QuadAt(cells.at(++magnifiterCount));
    tile->SetHint();
    if (magnifiterCount + 1 < std::ssize(cells)) return tile;

    // Set before the removal starts and kept while the word is shown for 0.5 seconds and for 1.5
    // more after it has flown, 2 seconds in all.
    isAutoMove = true;
    game->ClearStartAndEnd();
    game->GetStartAndEnd(cells.front(), cells.back());
    RemoveFromModel(magnifiterNo);
    // No re-lay may start while tiles stand on cells that are already empty. The removal asks for a new check.
    CancelInvoke(canRemoveStep);
    Invoke("MagnifiterRemove", targetShowTime, [this] { MagnifiterRemove(); });
    return tile;
}

void ControlGame::ShowQuadMagnifier() {
    const Node& tile = ShowQuadMagnifierWithoutAnimation()->node();
    // The width on screen, scale included, so the burst matches a tile of this board.
    PlayItemAnimation(tile.WorldPosition(), tile.Size().x * tile.scale.x);
}

void ControlGame::HintRemove() {
    if (!PrepareItemTarget()) return;
    // Starts over from the first letter, so letters shown earlier get their burst again. The loop
    // ends because the last letter sets isAutoMove.
    magnifiterCount = -1;
    while (!isAutoMove) ShowQuadMagnifier();
    GameSave(true);
}

void ControlGame::AutoRemoveWord() {
    if (!PrepareItemTarget()) return;
    HintRemove();
    // The target is still known here: MagnifiterRemove, which forgets it, runs later from the
    // timer.
    OnWordVaild.Raise(ToUtf8(wordsNo[magnifiterNo].word));
    successFlag = true;
}

// The word's number is needed for the flight and for the check, so the target is forgotten only
// after both. The columns settle last.
void ControlGame::MagnifiterRemove() {
    RemoveQuads(magnifiterNo);
    ShowCanRemove(canRemoveDelay, magnifiterNo);
    ClearQuadMagnifiter();
    SettleAfterRemoval();
    Invoke("ClearAutoMove", autoMoveTime, [this] { ClearAutoMove(); });
}

// The value -1 stands for no target, and for no letter marked yet, so the next reveal starts at
// index 0.
void ControlGame::ForgetTarget() {
    magnifiterNo = magnifiterCount = -1;
    magnifiterCountSave = hintCountSave = 0;
}

void ControlGame::ClearQuadMagnifiter() {
    for (ImageQuad* tile : OperableQuads()) tile->SetNormal();
    ForgetTarget();
    GameSave(false);
}

void ControlGame::RefreshShowQuadMagnifier() {
    if (magnifiterNo == -1) return;
    for (ImageQuad* tile : OperableQuads()) tile->SetNormal();
    std::vector<Point> cells = game->GetCanRemovePoints(magnifiterNo);
    // Marks the letters up to and including the last one revealed: a count of 1 keeps two cells,
    // and -1 keeps none.
    cells.resize(std::min<std::size_t>(cells.size(), magnifiterCount + 1));
    for (ImageQuad* tile : QuadsAt(cells)) tile->SetHint();
}

int ControlGame::GetWordShowLength(const std::string& word) {
    const std::u16string letters = ToUpper(ToUtf16(word));
    if (!game || game->IsRemoved(letters)) return static_cast<int>(letters.size());
    // Asking for a length can itself choose the target. The settled board is used, so the choice
    // still holds after the letters have fallen.
    if (magnifiterNo == -1) magnifiterNo = GetGameNextStatus().GetCanRemoveCount();
    // Both items reveal from the start of the word, so the larger count wins and they are not
    // added: 2 by magnifier and 3 by hint show 3 letters. Words that are not the target show none.
    return game->GetWordNo(letters) == magnifiterNo ? std::max(magnifiterCountSave, hintCountSave) : 0;
}

void ControlGame::SkipLevel() {
    if (!game) return;
    // A re-lay under way would bring the words back.
    resetToken.Cancel();
    // Cleared by hand, since the cancelled search will not come back to do it.
    isAsync = false;
    // Loops over a copy, because RemoveQuads raises an event and saves, and the list must not
    // change under the loop.
    for (const Word& word : std::vector(game->wordsCount)) RemoveQuads(word.no);
    game->ToWin();
    ResetShadow(false);
    GameSave(false);
}

void ControlGame::PlayItemAnimation(Vec2 position, float length) {
    auto* burst = GameObjectPoolManager::Instance().GetRecycleableObject<ItemAnimation>(preItemAnimation);
    // A tile at twice the design size gets a burst at scale 2.
    burst->SetPosition(position).SetScale(length / ImageQuad::designSize).Play();
}

void ControlGame::PlayLetterParticle(Node& parent, Vec2 position, float particleScale) {
    auto* sparkle = GameObjectPoolManager::Instance().GetRecycleableObject<LetterParticle>(preLetterParticle);
    sparkle->SetParent(parent).SetPosition(position).SetScale(particleScale).Play();
}

}  // namespace Quillmoor
