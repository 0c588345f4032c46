/*
 * Shows one promoted app at a time out of those that are not installed, and opens its store page
 * on a tap. The list is rebuilt on waking and on each return from a pause. The timer, the press
 * and the tap share one index into it, so the icon and the opened page must follow the same entry.
 */
#include "menus/home/ButtonAppAd.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"
#include "util/ExtensionMethods.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

constexpr float flipTime = 0.25f;
constexpr float pressTime = 0.1f;

}  // namespace

void ButtonAppAd::Awake() {
    CheckEnable();
    CheckPackages();
}

void ButtonAppAd::OnApplicationPause(bool paused) {
    if (!paused) CheckPackages();
}

void ButtonAppAd::Hide() {
    ExtensionMethods::StopAndClear(*particle);
}

void ButtonAppAd::CheckEnable() {
    // With 3 days the button is active from 259200 seconds after the first opening.
    node().SetActive(Now().SecondsSince(DataManager::LoadFirstOpenTime()) >= enableDay * DateTime::secondsPerDay);
}

void ButtonAppAd::CheckPackages() {
    packages = infos;
    std::erase_if(packages, [](const AppInfo& app) { return PlatformUtility::IsAppInstall(app.packageName); });
    // The new list may be shorter than the old one, so the old index could point past its end.
    index = 0;
    if (packages.empty()) return node().SetActive(false);
    icon->sprite = packages[index].icon;
}

Routine ButtonAppAd::ChangeIcon() {
    while (true) {
        co_await Seconds(refreshTime);
        // The app must not change under a finger, or the tap would open another one than was
        // pressed.
        if (!isMouseDown) NextApp();
        co_await NextFrame();
    }
}

void ButtonAppAd::NextApp() {
    // A single app has nothing to flip to, and an empty list would make the modulo below divide by
    // zero.
    if (packages.size() < 2) return;
    index = (index + 1) % packages.size();
    KillTweens(node());
    ScaleTo(node(), collapsedScale, flipTime).OnComplete(*this, [this] {
        // The list may have been rebuilt, even to nothing, while the icon was shrinking.
        if (!packages.empty()) icon->sprite = packages[index].icon;
        ScaleTo(node(), 1, flipTime);
    });
}

void ButtonAppAd::SetPressed(bool pressed) {
    isMouseDown = pressed;
    KillTweens(node());
    ScaleTo(node(), pressed ? 1.2f : 1, pressTime);
    // A press may cut a flip short, and must show the app that the tap will open.
    icon->sprite = packages[index].icon;
}

void ButtonAppAd::OnClick() {
    const std::string& package = packages[index].packageName;
    FlurryAnalyticsManager::LogTapAdsIcon(package);
    ControlMain::Instance->OpenUrl(PlatformUtility::GetStoreUrl(package));
}

}  // namespace Quillmoor
