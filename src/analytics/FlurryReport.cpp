/*
 * Turns the state number of a promoted app into an event name, then sends it with the package name
 * to the log and to analytics.
 */
#include "analytics/FlurryReport.h"

#include <array>

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Log.h"

namespace Quillmoor::FlurryReport {

void PushStateReport(int type, std::string_view packageName) {
    constexpr std::array names = {"PushShow", "PushClick", "PushInstalled"};
    // The range test keeps the index inside the array: 1 gives "PushClick", while -1 and 3 give no
    // name.
    const std::string_view eventName = type >= 0 && type < std::ssize(names) ? names[type] : "";
    Log::Info("Flurry:PushState:{0}:{1}", eventName, packageName);
    FlurryAnalyticsManager::Log(eventName, "pkg", packageName);
}

}  // namespace Quillmoor::FlurryReport
