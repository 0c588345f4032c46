#pragma once

#include <string_view>

#include "playtest/Driver.h"

/// Someone who can see every word, and plays by touch alone. Both throw a `CommandError` when they cannot go on.
namespace Quillmoor::playtest {

/// Drags across the first run of tiles that spells the text, whether or not it is a word of the level.
void Swipe(Driver& driver, std::string_view text);
/// Wins that many levels from wherever the game is, and stops on the last level-complete screen.
void Play(Driver& driver, int levels);

}  // namespace Quillmoor::playtest
