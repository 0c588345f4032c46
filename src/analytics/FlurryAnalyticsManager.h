#pragma once

#include <optional>
#include <string_view>

#include "analytics/EventSources.h"
#include "config/GameItemType.h"
#include "config/GameMode.h"
#include "config/RewardRequestSource.h"
#include "save/ContrastInfo.h"

/// Every event that the game reports. They wait in order until the analytics service is ready. Main thread only.
namespace Quillmoor::FlurryAnalyticsManager {

/// What was used in a level: the magnifier, the hint, the shuffle, or a word's meaning.
enum class Props { Boost1, Boost2, Boost3, Dictionary };

Props PropsOf(GameItemType item);

/// Starts both outside services; an event logged before this is lost. Neither service needs the keys.
void Initialize(std::string_view iosKey, std::string_view androidKey);
/// The parameter is sent only when both of its halves are there.
void Log(std::string_view eventName, std::optional<std::string_view> paramKey = {},
         std::optional<std::string_view> paramValue = {});

// Screens and taps. The two page events are sent once per install.

void LogPageLoading();
void LogPageGame();
void LogTapNormal();
void LogTapBible();
void LogTapChallenge();
void LogTapBoost1();
void LogTapBoost2();
void LogTapBoost3();
void LogDailyChallengeAdd();
void LogTapAdsIcon(std::string_view packageName);
void LogThemeUsed(int themeIndex);
void LogThemeUnlocked(int themeIndex);

// Levels. `level` counts from 0 and is reported from 1.

/// Sent only for the first 80 normal levels in English.
void LogLevelUseProps(GameMode mode, int level, SystemLanguage language, Props props);
void LogLevelPassed(GameMode mode, int level);
void LogLevelTestLayoutPassed(int level);
void LogPlayAnimation(bool isComplete);
void LogSkipDialogShow(SkipLevelEventType type);
void LogSkipDialogTapSkip(SkipLevelEventType type);

// Purchases and rewards

void LogPurchaseItem(std::string_view itemId);
void LogVideoSource(RewardRequestSource source);
void LogButtonTestTapShow(Props props);
void LogButtonTestTapVideo(Props props);
void LogButtonTestTapCoin(Props props);
void LogUserRewardContrast(RewardStyle style);
void LogNewDoubleReward(RewardStyle style);

// The test of the interval between interstitials

void LogAdsTestPlayer(FullAdIntervalType type);
void LogAdsTestFullAds(FullAdIntervalType type);
void LogAdsTestVideoAds(FullAdIntervalType type);
void LogAdsTestLevelPassed(FullAdIntervalType type);
void LogAdsTestLevelPassed(FullAdIntervalType type, int level);
void LogAdsTestPurchase(FullAdIntervalType type, std::string_view id);

// Attribution milestones

void LogAdjustStatus(std::string_view eventName, bool success);
void LogMaybeCheat(std::string_view eventName, std::string_view message);
/// For every won level, before `AdjustStrategy::AddPassed`: closes the milestone at that level, if there is an open
/// one.
void LogAdjustLevelComplete(SystemLanguage language, int level);
void LogAdjustEvent(std::string_view eventName, std::string_view eventId);

}  // namespace Quillmoor::FlurryAnalyticsManager
