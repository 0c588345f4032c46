#include "playtest/GameCommands.h"

#include <nlohmann/json.hpp>

#include "shell/ControlMain.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxContent.h"

namespace Quillmoor::playtest {
namespace {

void ReportState(Json& reply) {
    const ControlMain* main = ControlMain::Instance.get();
    const GameMode mode = main ? main->GameModeInfo() : GameMode::Normal;
    const PopBoxContent* dialog = main ? CanvasPopBox::Instance->Current() : nullptr;
    reply["screen"] = ToString(main ? main->CanvasState() : ControlCanvasState::Loading);
    reply["mode"] = ToString(mode);
    reply["level"] = main ? main->GetLevel(mode) : 0;
    reply["unlock"] = main ? main->GetUnlock(mode) : 0;
    reply["coins"] = main ? main->GetGold() : 0;
    reply["dialog"] = dialog ? Json(ToString(dialog->Kind())) : Json();
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.mayGoBack = [] {
        return !ControlMain::Instance || ControlMain::Instance->CanvasState() != ControlCanvasState::Main;
    };
    driver.AddCommand("state", [](auto, Json& reply) { ReportState(reply); });
}

}  // namespace Quillmoor::playtest
