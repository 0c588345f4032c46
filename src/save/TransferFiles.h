#pragma once

#include <string_view>

#include "save/DailyChallengeInfo.h"

/// Moves the saves of older versions, which kept each value in a file of its own, into the present layout.
/// Every step answers whether it got everything done, and may be run again after a failure or a kill.
namespace Quillmoor::TransferFiles {

/// Runs the steps that are not yet marked as done.
void CheckTransferFiles();

/// The first step: the value files go into the preferences.
bool TransferFiles1();
/// Each deletes the file once its value is stored, and leaves the key alone when there is no file.
bool TransferFileInt(std::string_view filePath, std::string_view key, int defaultValue);
bool TransferFileBool(std::string_view filePath, std::string_view key, int defaultValue);
bool TransferFileString(std::string_view filePath, std::string_view key, std::string_view defaultValue);

/// The second step: an unfinished challenge of today moves into its day's folder, and any other is dropped.
bool TransferDailyChallenge();
/// Whether the challenge is today's.
bool CheckDailyChallenge(const DailyChallengeInfo& info);
bool ClearAllDailyChallengeData(SystemLanguage ignoreLanguage);
bool ChangeDailyChallengeLevel(SystemLanguage language, const DailyChallengeInfo& info);
bool MoveDailyChallengeData(SystemLanguage language, const DailyChallengeInfo& info);

}  // namespace Quillmoor::TransferFiles
