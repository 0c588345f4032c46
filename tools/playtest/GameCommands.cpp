/*
 * Connects a Driver with the game's live instances. One command fills the reply with the screen,
 * the counters and the board, and two others hand over to the player code for a swipe or for whole
 * levels. Until the main control exists, the report falls back to a loading screen and zeros. The
 * handlers for playing refer to the driver itself, so it must outlive their use.
 */
#include "playtest/GameCommands.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "playtest/Player.h"
#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxContent.h"

namespace Quillmoor::playtest {
namespace {

void ReportBoard(Json& reply) {
    const ControlGame* level = ControlGame::Instance.get();
    reply["playable"] = level && level->isStart && level->IsAtRest();
    // Both lists are there even without a level, so a reader need not test for the keys.
    reply["board"] = reply["words"] = Json::array();
    if (!level || !level->game) return;
    for (int row = 0; row < level->game->dataHeight; ++row) {
        std::u16string letters;
        // An empty cell becomes a space, which keeps the columns in place: A, empty, C reads "A
        // C".
        for (const Status& cell : level->game->data.Row(row)) letters += cell.IsEmpty() ? u' ' : cell.c;
        reply["board"].push_back(ToUtf8(letters));
    }
    for (const Word& word : level->wordsNo) {
        if (!level->game->IsRemoved(word.word)) reply["words"].push_back(ToUtf8(word.word));
    }
}

void ReportState(Json& reply) {
    const ControlMain* main = ControlMain::Instance.get();
    const GameMode mode = main ? main->GameModeInfo() : GameMode::Normal;
    const PopBoxContent* dialog = main ? CanvasPopBox::Instance->Current() : nullptr;
    reply["screen"] = ToString(main ? main->CanvasState() : ControlCanvasState::Loading);
    reply["mode"] = ToString(mode);
    reply["level"] = main ? main->GetLevel(mode) : 0;
    reply["unlock"] = main ? main->GetUnlock(mode) : 0;
    reply["coins"] = main ? main->GetGold() : 0;
    reply["coinsFlying"] = main ? main->GetGoldOnTheWay() : 0;
    // Without a dialog the value is null.
    reply["dialog"] = dialog ? Json(ToString(dialog->Kind())) : Json();
    ReportBoard(reply);
}

}  // namespace

void AddGameCommands(Driver& driver) {
    // The monkey treats a quit as an error, so it leaves the back key alone on the main screen.
    driver.mayGoBack = [] {
        return !ControlMain::Instance || ControlMain::Instance->CanvasState() != ControlCanvasState::Main;
    };
    driver.AddCommand("state", [](auto, Json& reply) { ReportState(reply); });
    driver.AddCommand("swipe", [&driver](auto word, Json&) { Swipe(driver, word); });
    driver.AddCommand("play", [&driver](auto count, Json&) {
        const auto levels = ParseInt(count);
        // Text that is no number and counts below 1 get the same answer.
        if (!levels || *levels < 1) throw CommandError("expected a number of levels");
        Play(driver, *levels);
    });
}

}  // namespace Quillmoor::playtest
