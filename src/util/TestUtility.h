#pragma once

#include <string_view>

/// Numbered stopwatches on real time, for a developer who wants to know how long something takes.
namespace Quillmoor::TestUtility {

/// Off unless a developer turns it on.
bool& EnableLog();

void StartWatch(int id);
/// With logging on, writes `message` with the elapsed seconds in place of "{0}".
void StopWatch(int id, std::string_view message);

}  // namespace Quillmoor::TestUtility
