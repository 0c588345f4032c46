/*
 * Answers questions about the device, the screen and touches, and shows messages and
 * notifications. Answers that are costly to get are kept in `known`: a function asks only while
 * its field still has the empty value, and then returns the stored one. Calls into Java go through
 * CallJava, which logs a failure and gives an empty value, so each function here settles what
 * empty means to its caller.
 */
#include "util/PlatformUtility.h"

#include <array>

#include "base/BuildSettings.h"
#include "base/PerLaunch.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "config/GameConfig.h"
#include "device/NotificationScheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "util/JavaCalls.h"
#include "util/NotificationAndroid.h"

namespace Quillmoor::PlatformUtility {
namespace {

constexpr Vec2 referenceSize{1080, 1920};
// This is 1920 / 1080 from the size above, so the two must change together.
constexpr float referenceRatio = 1.7777778f;

/// Each stays empty, or 0, until the device has answered.
struct Answers {
    std::string countryCode;
    int versionCode = 0;
    float bannerHeight = 0;
    Vec2 canvasSize;
};
PerLaunch<Answers> known;

std::string NetworkCountry(JavaBridge& java) {
    const JavaRef telephony = SystemService(java, "TELEPHONY_SERVICE");
    const JavaValue code = telephony ? telephony->Call("getNetworkCountryIso") : JavaValue();
    // Having no telephony service and getting a null code both end as an empty string.
    return code.IsNull() ? "" : code.AsString();
}

JavaValue PackageManager(JavaBridge& java) {
    return java.CurrentActivity()->Call("getPackageManager");
}

// Has its own CallJava because it runs from the callback given to RunOnUiThread, where the one in
// ShowMessage may already have returned.
void ShowToast(const JavaValue& context, const std::string& message) {
    CallJava([&](JavaBridge& java) {
        const JavaRef toast = java.FindClass("android.widget.Toast");
        toast->Call("makeText", context, message, toast->Field("LENGTH_SHORT"))->Call("show");
    });
}

}  // namespace

const std::string& CountryCode() {
    if (known->countryCode.empty()) {
        const std::string code = CallJava(NetworkCountry);
        // The fallback is stored as "UNKNOWN", which is not empty, so a failed query is not
        // repeated.
        known->countryCode = ToUpper(code.empty() ? "unknown" : code);
    }
    return known->countryCode;
}

int VersionCode() {
    // Unlike the country code, a failure leaves 0 here, so the next call asks again.
    if (known->versionCode == 0) {
        known->versionCode = CallJava([](JavaBridge& java) {
            const JavaValue info = PackageManager(java)->Call("getPackageInfo", BuildSettings::packageName, 0);
            return info->Field("versionCode").AsInt();
        });
    }
    return known->versionCode;
}

float BannerHeight() {
    if (known->bannerHeight == 0) {
        known->bannerHeight = CallJava([](JavaBridge& java) {
            const JavaRef adManager = java.FindClass("com.utility.ad.AdManager");
            return static_cast<float>(adManager->Call("getSuggestBannerAdHeight").AsInt());
        });
    }
    return known->bannerHeight;
}

bool IsAppInstall(std::string_view packageName) {
    return CallJava([&](JavaBridge& java) {
        // Android gives no launch intent for a package that is absent or has nothing to launch; a
        // Java failure also answers false.
        return !PackageManager(java)->Call("getLaunchIntentForPackage", packageName).IsNull();
    });
}

std::string GetStoreUrl(std::string_view appId) {
    // The id may come from a downloaded document.
    return fmt::format("{}/store/apps/details?id={}", BuildSettings::storeAddress, PercentEncode(appId));
}

Camera& MainCamera() {
    return Camera::Current();
}

Vec2 CanvasSize() {
    if (known->canvasSize == Vec2{}) {
        const Vec2 screen = MainCamera().ScreenSize();
        const float ratio = screen.y / screen.x;
        // Keeps one side at the reference and lets the other grow: 1080 x 2400 has ratio 2.22 and
        // gives 1080 x 2400, while 1536 x 2048 has ratio 1.33 and gives 1440 x 1920.
        known->canvasSize = ratio > referenceRatio ? Vec2{referenceSize.x, referenceSize.x * ratio}
                                                   : Vec2{referenceSize.y / ratio, referenceSize.y};
    }
    return known->canvasSize;
}

bool IsTouching() {
    const auto touch = Input::FirstTouch();
    return touch && !touch->IsOver();
}

bool IsClick() {
    const auto touch = Input::FirstTouch();
    return touch && touch->phase == TouchPhase::Ended;
}

Vec2 GetTouchPosition() {
    const auto touch = Input::FirstTouch();
    // Having no touch gives the default vector, so ask IsTouching or IsClick first where the
    // difference matters.
    return touch ? touch->position : Vec2{};
}

void SendNotification(int id, double delaySeconds, std::string_view message) {
    Device::Current().notifications.Schedule({
        .id = id,
        .delaySeconds = delaySeconds,
        .title = GameConfig::Current().general.appName,
        .message = std::string(message),
        .ticker = std::string(message),
        .sound = true,
        .vibrate = true,
        .light = true,
        .smallIcon = NotificationScheduler::messageIcon,
        .smallIconColor = {0, 0.5f, 1, 1},
        .largeIcon = "app_icon",
    });
}

void CancelAndClearNotification() {
    NotificationAndroid::CancelAll();
}

void ShowMessage(std::string_view message) {
    CallJava([&](JavaBridge& java) {
        const JavaValue context = java.CurrentActivity()->Call("getApplicationContext");
        // The callback may run after this function has returned, so it owns a copy of the text and
        // not the caller's view.
        java.RunOnUiThread([context, text = std::string(message)] { ShowToast(context, text); });
    });
}

std::string GetMonthName(int month) {
    constexpr std::array names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 to 12; at() throws std::out_of_range for others, as 0 turns into a huge
    // index.
    return names.at(month - 1);
}

}  // namespace Quillmoor::PlatformUtility
