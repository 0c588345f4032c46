/*
 * Decides when adverts may appear and passes the requests on to ControlAds. Banners, native
 * adverts and interstitials depend on CheckAds, while rewarded videos do not. Calls that take the
 * player out of the game set a one-shot flag, which the next resume uses up.
 */
#include "ads/ControlAds.h"
#include "config/ControlConfig.h"
#include "device/Device.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

bool ControlMain::CheckAds() const {
    // Levels count from 0, so an EnableLevel of 5 is reached at unlock 4, in whichever mode is
    // further on.
    const int furthest = std::max(normalUnlockData.unlock, bibleUnlockData.unlock);
    return !isBuyAds && furthest >= ControlConfig::Instance->gameConfig.ads.EnableLevel - 1;
}

void ControlMain::CheckBanner() {
    ControlAds& ads = *ControlAds::Instance;
    const bool visible = CheckAds() && ads.IsBannerLoaded();
    if (visible) ads.SetBannerHide(false);
    ads.SetBannerVisibility(visible);
    ads.TryShowPushAd(false);
}

void ControlMain::CheckPushAd() {
    ControlAds& ads = *ControlAds::Instance;
    if (ads.IsBannerVisibility() && ads.TryShowPushAd(true)) ads.SetBannerHide(true);
}

bool ControlMain::CheckNativeAds(GameMode mode) const {
    // Every second level has one, at index 1, 3, 5 and so on; the daily challenge has one whatever
    // its level.
    return CheckAds() && (GetLevel(mode) % 2 == 1 || mode == GameMode::DailyChallenge);
}

bool ControlMain::IsInterstitialLoadedAndEnable() const {
    return CheckAds() && ControlAds::Instance->IsInterstitialLoaded();
}

bool ControlMain::ShowInterstitial(InterRequestSource source) {
    if (!IsInterstitialLoadedAndEnable()) return false;
    CancelInterstitial();
    return ControlAds::Instance->ShowInterstitial(source);
}

bool ControlMain::IsRewardLoaded() const {
    return ControlAds::Instance->IsRewardLoaded();
}

void ControlMain::ShowRewardVideo(RewardRequestSource source) {
    CancelInterstitial();
    ControlAds::Instance->ShowRewardVideo(source);
}

void ControlMain::OpenUrl(const std::string& url) {
    CancelInterstitial();
    if (const auto& open = Device::Current().openUrl) open(url);
}

void ControlMain::SetIsBuyAds(bool flag) {
    isBuyAds = flag;
    DataManager::SaveIsBuyAds(flag);
}

void ControlMain::OnApplicationPause(bool paused) {
    // On a pause the test stops at the first operand, so the flag survives until the resume, which
    // reads and clears it.
    if (paused || std::exchange(isCancelInterstitial, false)) return;
    if (IsInterstitialLoadedAndEnable()) ControlAds::Instance->ShowBlackCover();
}

}  // namespace Quillmoor
