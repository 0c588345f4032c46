/*
 * Asks Android through the current activity, fetched on first use and kept for the launch, whether
 * an app is installed, and opens store pages by address.
 */
#include "promo/AndroidUtil.h"

#include "base/PerLaunch.h"
#include "device/Device.h"
#include "device/JavaBridge.h"
#include "util/PlatformUtility.h"

namespace Quillmoor::AndroidUtil {
namespace {

constexpr int withActivities = 1;

PerLaunch<JavaRef> activity;

}  // namespace

const JavaRef& Activity() {
    if (!*activity) *activity = Device::Current().java.CurrentActivity();
    return *activity;
}

bool IsPackageInstalled(std::string_view package) {
    // A Java exception from any call in the chain, even from fetching the activity, counts as not
    // installed.
    try {
        return !Activity()->Call("getPackageManager")->Call("getPackageInfo", package, withActivities).IsNull();
    } catch (const JavaException&) {
        return false;  // Throwing is how Android says no.
    }
}

void JumpToGoolge(std::string_view package) {
    Device::Current().openUrl(PlatformUtility::GetStoreUrl(package));
}

}  // namespace Quillmoor::AndroidUtil
