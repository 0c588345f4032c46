/*
 * Keeps start times by id in a map that lasts for one launch, and logs the difference on stopping.
 */
#include "util/TestUtility.h"

#include <map>

#include "base/Log.h"
#include "base/PerLaunch.h"
#include "base/Sources.h"
#include "base/Strings.h"

namespace Quillmoor::TestUtility {
namespace {

PerLaunch<bool> enableLog;
/// By id, the time of the start.
PerLaunch<std::map<int, double>> watchs;

}  // namespace

bool& EnableLog() {
    return *enableLog;
}

void StartWatch(int id) {
    // On a duplicate id the first start time stays.
    if (!watchs->emplace(id, Sources::clock().Seconds()).second) Log::Error("id {} 已存在", id);
}

void StopWatch(int id, std::string_view message) {
    // Taking the entry out frees the id for another start, even with logging off.
    const auto watch = watchs->extract(id);
    if (!watch) return Log::Error("id {} 不存在", id);
    if (EnableLog()) Log::Info("{}", Format(message, Sources::clock().Seconds() - watch.mapped()));
}

}  // namespace Quillmoor::TestUtility
