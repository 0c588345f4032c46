/*
 * Plays the game by touches and keys, but reads the board and the screens straight from the game's
 * objects. Play repeats a short cycle: MakeMove does at most one thing, then the driver waits a
 * quarter of a second and the situation is judged afresh. Swipe makes a single drag across a given
 * run of letters. PlantVeteranSaves does not play at all and only writes saved state.
 */
#include "playtest/Player.h"

#include <fmt/format.h>

#include "base/Unicode.h"
#include "engine/input/Input.h"
#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/panel/CanvasGameText.h"
#include "play/tutorial/CanvasGuide.h"
#include "playtest/Sight.h"
#include "save/DataManager.h"
#include "save/FileManager.h"
#include "shell/CanvasLoading.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "ui/GameCanvas.h"

namespace Quillmoor::playtest {
namespace {

constexpr double glanceInterval = 0.25;
/// Longer than an advert or a chapter's gift takes.
constexpr double patience = 60;

// Tiles are matched by their cell in the data, and those that cannot be operated are passed over.
Vec2 TilePosition(Point cell) {
    for (const auto& tile : ControlGame::Instance->quads) {
        if (tile->IsCanOperate() && tile->GetDataPosition() == cell) return tile->GetTargetPosition();
    }
    throw CommandError(fmt::format("no tile stands on {}", cell.ToString()));
}

std::optional<Vec2> TappablePlace(const auto& isWanted) {
    // The list runs from back to front, so searching from its end finds the topmost match.
    const auto seen = ListVisible();
    const auto found = std::find_if(seen.rbegin(), seen.rend(),
                                    [&](const Seen& one) { return isWanted(*one.node) && one.IsTappable(); });
    return found == seen.rend() ? std::nullopt : std::optional(found->bounds.Center());
}

// Answers whether it tapped, so that a caller can try something else.
bool TapNamed(Driver& driver, std::string_view name) {
    const auto place = TappablePlace([&](const Node& node) { return node.name == name; });
    if (place) driver.Tap(*place);
    return place.has_value();
}

/// Next, Collect or Claim.
std::optional<Vec2> WayOnward() {
    const CanvasGameText& screen = *CanvasGameText::Instance;
    return TappablePlace([&](const Node& node) {
        return screen.buttonNext == &node || screen.buttonCollect == &node || screen.buttonClaim == &node;
    });
}

bool SwipeAnyWord(Driver& driver) {
    const ControlGame& level = *ControlGame::Instance;
    if (!level.isStart || !level.IsAtRest()) return false;
    for (const Word& word : level.wordsNo) {
        const std::vector<Point> cells = level.game->GetCanRemovePoints(word.no);
        // The drag goes from the first cell to the last, so those two must accept a touch. A word
        // that fails here is skipped, and the next one is tried.
        if (cells.empty() || !level.CanTouch(cells.front()) || !level.CanTouch(cells.back())) continue;
        driver.Drag(TilePosition(cells.front()), TilePosition(cells.back()));
        return true;
    }
    return false;
}

/// Taps the guide's button, or else what it has lifted.
void FollowGuide(Driver& driver) {
    const CanvasGuide& guide = *CanvasGuide::Instance;
    // Nothing is lost by returning, because the next glance tries again.
    if (!guide.gameCanvas->group->interactable) return;
    if (const auto place = TappablePlace([&](const Node& node) { return node.IsInside(guide.node()); }))
        driver.Tap(*place);
}

/// Does the one thing that leads on from here, if there is any yet.
void MakeMove(Driver& driver) {
    const ControlMain& main = *ControlMain::Instance;
    // The first success ends the move. Words come before everything else, even while the guide is
    // showing.
    if (SwipeAnyWord(driver) || TapNamed(driver, "ButtonCloseAdvert")) return;
    if (CanvasGuide::Instance->IsGuiding()) {
        FollowGuide(driver);
    } else if (main.UseControlCanvas() || main.IsShowBonusWord()) {
        // The back key is the way out of a dialog whose close button cannot be tapped.
        if (!TapNamed(driver, "ButtonClose")) driver.PressKey(Input::backKey);
    } else if (main.CanvasState() == ControlCanvasState::Main) {
        TapNamed(driver, "ButtonStart");
    } else if (const auto place = main.IsShowNext() ? WayOnward() : std::nullopt) {
        driver.Tap(*place);
    }
}

}  // namespace

void Swipe(Driver& driver, std::string_view text) {
    const ControlGame* level = ControlGame::Instance.get();
    const std::u16string letters = ToUpper(ToUtf16(text));
    // No level, an empty text and a run that is not there all end in the same error.
    const auto run = level && level->game && !letters.empty() ? level->game->FindRun(letters) : std::nullopt;
    if (!run) throw CommandError(fmt::format("no run of tiles spells \"{}\"", text));
    driver.Drag(TilePosition(run->first),
                TilePosition(Step(run->first, run->direction, static_cast<int>(letters.size()) - 1)));
}

void Play(Driver& driver, int levels) {
    // Gestures throw in the background. The instances used below are also needed, hence the wait
    // for loading to end.
    driver.SetInBackground(false);
    if (!driver.WaitUntil([] { return ControlMain::Instance && !CanvasLoading::Instance; }))
        throw CommandError("the game does not load");

    const Tracked listener;
    int won = 0;
    double waited = 0;
    // Both handlers write to locals of this function, so they must not be called after it has
    // returned.
    ControlMain::Instance->OnGameWin.Subscribe(listener, [&](GameMode, int) { ++won; });
    // Patience counts from the last removed word, not from the start of the level.
    ControlGame::Instance->OnRemoveWord.Subscribe(listener, [&](int) { waited = 0; });
    // The last win alone does not end the loop: it runs until a button onward can be tapped, and
    // leaves that button untouched. Only the glances count as waiting, not the frames that the
    // moves take.
    for (; won < levels || !WayOnward(); waited += glanceInterval) {
        if (waited > patience) throw CommandError(fmt::format("stuck after {} of {} levels", won, levels));
        MakeMove(driver);
        driver.Wait(glanceInterval);
    }
}

void PlantVeteranSaves(SystemLanguage language, int unlock, DateTime today) {
    DataManager::SaveUnlock(unlock, language, GameMode::Normal);
    // Both ends are included, so an `unlock` of 5 marks levels 0 to 6.
    for (int level = 0; level <= unlock + 1; ++level) DataManager::SaveFirstEnterLevel(level, GameMode::Normal);
    DataManager::SaveDailyRewardTime(today);
    GuideStrategy::EnableAllButton();
    DataManager::SaveBonusButtonGuide(true);
    DataManager::SaveBool(FileManager::Prefs::guideWordDefinition, true);
    FileManager::CreateFile(FileManager::Files::rate, SystemLanguage::English);
}

}  // namespace Quillmoor::playtest
