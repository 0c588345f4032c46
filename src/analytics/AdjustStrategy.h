#pragma once

#include <optional>
#include <string>

#include "save/AdjustInfo.h"

/// Decides whether a level milestone was earned by real play, and so may be told to the attribution service.
/// Levels count from 0. Main thread only.
namespace Quillmoor::AdjustStrategy {

using AdjustInfo = Quillmoor::AdjustInfo;
using LanguageInfo = AdjustInfo::Counters;

struct Milestone {
    std::string_view eventName;
    std::string_view token;
};

/// Loaded on first use.
const AdjustInfo& GetAdjustInfo();

std::optional<Milestone> MilestoneAt(int level);
/// The levels and the adverts that a milestone needs since the one before it.
std::pair<int, int> GetNeedCount(int level);

/// Both count only above the last milestone.
void AddPassed(SystemLanguage language, int level);
void AddAds(SystemLanguage language, int level);

bool IsLogComplete(int level);
/// Whether enough was played in that language. `message` tells what falls short, and is empty otherwise.
bool CheckEvent(SystemLanguage language, int level, std::string& message);
/// Closes this milestone and all below it, and starts counting afresh.
void LogComplete(int level);

}  // namespace Quillmoor::AdjustStrategy
