#pragma once

#include <string>
#include <vector>

#include "rules/GameCore.h"

namespace Quillmoor {

using Rows = std::vector<std::string>;

/// "CAT;DOG", numbered in that order.
std::vector<Word> Words(std::string_view line);

/// A board from a picture in which '.' is an empty cell. In reading order, each letter takes the first free identity
/// that fits it.
GameCore Board(const Rows& rows, std::string_view words = "");

Rows Picture(const GameCore& board);

bool IsSettled(const GameCore& board);

}  // namespace Quillmoor
