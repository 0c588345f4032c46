#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "config/SystemLanguage.h"
#include "playtest/Driver.h"

/// Someone who can see every word, and plays by touch alone. Both throw a `CommandError` when they cannot go on.
namespace Quillmoor::playtest {

/// Drags across the first run of tiles that spells the text, whether or not it is a word of the level.
void Swipe(Driver& driver, std::string_view text);
/// Wins that many levels from wherever the game is, and stops on the last level-complete screen.
void Play(Driver& driver, int levels);
/// The saves of someone who has reached level `unlock` and has seen every guide, `today`'s gift and the rating
/// question, so that nothing of a first launch stands between them and a level. Before the loading screen ends.
void PlantVeteranSaves(SystemLanguage language, int unlock, DateTime today);

}  // namespace Quillmoor::playtest
