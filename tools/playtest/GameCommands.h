#pragma once

#include "playtest/Driver.h"

namespace Quillmoor::playtest {

/// Teaches a driver the commands that know the game.
void AddGameCommands(Driver& driver);

}  // namespace Quillmoor::playtest
