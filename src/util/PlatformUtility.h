#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace Quillmoor {

class Camera;

/// What the game asks of the device and has it do. Main thread only.
/// A call that fails on the Java side is logged, and answers as if the device did not know.
namespace PlatformUtility {

namespace Country {
inline constexpr std::string_view UNITED_STATES = "US";
inline constexpr std::string_view CHINA = "CN";
inline constexpr std::string_view CANADA = "CA";
inline constexpr std::string_view UNITED_KINGDOM = "GB";
inline constexpr std::string_view INDIA = "IN";
inline constexpr std::string_view THAILAND = "TH";
}  // namespace Country

/// The network's country in upper case, or "UNKNOWN".
const std::string& CountryCode();
int VersionCode();
/// The advert SDK's suggestion in screen pixels; 0 while it has none.
float BannerHeight();
bool IsAppInstall(std::string_view packageName);
std::string GetStoreUrl(std::string_view appId);

Camera& MainCamera();
/// What the UI is laid out on: 1080 wide on a screen taller than 16:9, else 1920 high.
Vec2 CanvasSize();

bool IsTouching();
/// Whether the first finger lifted in this frame.
bool IsClick();
/// In screen pixels.
Vec2 GetTouchPosition();

void SendNotification(int id, double delaySeconds, std::string_view message);
void CancelAndClearNotification();
/// A short toast.
void ShowMessage(std::string_view message);

/// "Jan" for 1, to "Dec" for 12.
std::string GetMonthName(int month);

}  // namespace PlatformUtility
}  // namespace Quillmoor
