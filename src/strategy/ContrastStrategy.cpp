/*
 * Puts an install into an ad-interval group once, reports events under that group, and computes
 * the steps of the bonus meter. The group functions share the saved ContrastInfo: InitUser writes
 * it, and the interval, the country check and the events read it back. Before that write an
 * install counts as outside the test, with Type0.
 */
#include "strategy/ContrastStrategy.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Sources.h"
#include "save/DataManager.h"
#include "strategy/LevelContext.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
inline namespace Strategy {
namespace ContrastStrategy {
namespace {

namespace Analytics = FlurryAnalyticsManager;

constexpr int lastVersionBeforeTest = 28;
constexpr int bonusNeedStep = 10;
constexpr int bonusRewardStep = 5;

FullAdIntervalType SavedGroup() {
    const auto info = GetContrastInfo();
    return info ? info->fullAdIntervalType : FullAdIntervalType::Type0;
}

}  // namespace

void InitUser(SystemLanguage language) {
    // An existing record keeps its group, so later launches do not draw again.
    if (GetContrastInfo()) return;
    ContrastInfo info{PlatformUtility::CountryCode(), language};
    // The draw reads the saved country.
    DataManager::SaveContrastInfo(info);
    info.fullAdIntervalType = GetFullAdIntervalType();
    DataManager::SaveContrastInfo(info);
    // The event reads the group from the save, so it has to follow the second save.
    LogAdsTestPlayer();
}

std::optional<ContrastInfo> GetContrastInfo() {
    return DataManager::LoadContrastInfo();
}

int GetFullAdInterval() {
    return IntervalSeconds(SavedGroup());
}

bool IsContrastUser() {
    // A first install of version 28 stays out, while 29 can take part. The country is the one
    // InitUser saved, not the current one.
    return DataManager::LoadFirstInstallVersion() > lastVersionBeforeTest && IsContrastCountry();
}

bool IsContrastCountry() {
    const auto info = GetContrastInfo();
    return info && IsContrastCountry(info->country);
}

bool IsContrastCountry(std::string_view country) {
    return country == PlatformUtility::Country::THAILAND || country == PlatformUtility::Country::CHINA;
}

FullAdIntervalType GetFullAdIntervalType() {
    if (!IsContrastUser()) return FullAdIntervalType::Type0;
    // A draw of 0.35 passes the first limit and gives Type2; 0.85 passes all four and gives Type0,
    // which therefore occurs among participants too.
    const float draw = Sources::random().Value();
    if (draw < 0.2f) return FullAdIntervalType::Type1;
    if (draw < 0.4f) return FullAdIntervalType::Type2;
    if (draw < 0.6f) return FullAdIntervalType::Type3;
    if (draw < 0.8f) return FullAdIntervalType::Type4;
    return FullAdIntervalType::Type0;
}

void LogAdsTestPlayer() {
    if (IsContrastUser()) Analytics::LogAdsTestPlayer(SavedGroup());
}

void LogAdsTestLevelPassed(GameMode mode, int level) {
    if (mode != GameMode::Normal || !IsContrastUser()) return;
    Analytics::LogAdsTestLevelPassed(SavedGroup());
    Analytics::LogAdsTestLevelPassed(SavedGroup(), level);
}

void LogAdsTestFullAds() {
    if (IsContrastUser()) Analytics::LogAdsTestFullAds(SavedGroup());
}

void LogAdsTestVideoAds() {
    if (IsContrastUser()) Analytics::LogAdsTestVideoAds(SavedGroup());
}

void LogAdsTestPurchase(std::string_view id) {
    if (IsContrastUser()) Analytics::LogAdsTestPurchase(SavedGroup(), id);
}

int GetInitialBonusWordNeed() {
    return ContrastInfo::initialBonusWordNeed;
}

int GetInitialBonusReward() {
    return ContrastInfo::initialBonusReward;
}

int CalculateBonusWordNeed(int count) {
    // The first step is shorter: from 5 the need goes to 10, not 15, and after that it grows by
    // ten.
    return count == GetInitialBonusWordNeed() ? bonusNeedStep : count + bonusNeedStep;
}

int CalculateBonusReward(int count) {
    return count + bonusRewardStep;
}

int GetNowBonusWordNeed() {
    return LevelContext::Current().bonusNeedCount();
}

int GetNowBonusReward() {
    return LevelContext::Current().bonusGold();
}

}  // namespace ContrastStrategy
}  // namespace Strategy
}  // namespace Quillmoor
