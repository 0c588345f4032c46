#pragma once

#include <optional>

#include "config/GameMode.h"
#include "save/ContrastInfo.h"

namespace Quillmoor {
inline namespace Strategy {
namespace ContrastStrategy {

// The test of how long to leave between two interstitials.

using FullAdIntervalType = Quillmoor::FullAdIntervalType;
using ContrastInfo = Quillmoor::ContrastInfo;

/// Puts the install into its group, unless that was done before.
void InitUser(SystemLanguage language);
std::optional<ContrastInfo> GetContrastInfo();
/// In seconds.
int GetFullAdInterval();
bool IsContrastUser();
bool IsContrastCountry();
bool IsContrastCountry(std::string_view country);
/// Draws a group. Whoever takes no part in the test gets `Type0`.
FullAdIntervalType GetFullAdIntervalType();

// Its events, which are sent only for those who take part.

void LogAdsTestPlayer();
void LogAdsTestLevelPassed(GameMode mode, int level);
void LogAdsTestFullAds();
void LogAdsTestVideoAds();
void LogAdsTestPurchase(std::string_view id);

// The bonus meter: how many words each reward needs, and how many coins it pays.

int GetInitialBonusWordNeed();
int GetInitialBonusReward();
/// The next need after `count`: 5, 10, 20, 30, …
int CalculateBonusWordNeed(int count);
/// The next reward after `count`: 10, 15, 20, …
int CalculateBonusReward(int count);
int GetNowBonusWordNeed();
int GetNowBonusReward();

}  // namespace ContrastStrategy
}  // namespace Strategy
}  // namespace Quillmoor
