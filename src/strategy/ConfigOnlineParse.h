#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/EnumNames.h"

namespace Quillmoor {
inline namespace Configure {

enum class AppUpdateType { None, SuggestUpdate, ForceUpdate };

inline EnumNames NamesOf(AppUpdateType) {
    static constexpr std::string_view names[] = {"None", "SuggestUpdate", "ForceUpdate"};
    return names;
}

/// Reads the "Update" section of the remote configuration. Whatever has an unexpected shape counts as absent,
/// and JSON's null stands for a value, or a whole document, that is absent.
namespace ConfigOnlineParse {

using Document = nlohmann::ordered_json;

/// JSON's null for an empty text and, with a log line, for one that is no JSON object.
Document Parse(std::string_view text);

/// Call it once a launch: it counts the suggestions.
AppUpdateType GetAppUpdateType(const Document& config);
/// On how many launches the first rule for this build and country suggests the update; 100 and more forces it.
int GetRemindTimes(const Document& config);
bool MatchRemind(const Document& typeValue, int versionCode, std::string_view regionName);
/// Whether the predicate holds for a piece of a comma-separated list; `emptyMatch` is the answer for "".
bool MatchArray(const Document& value, const std::function<bool(std::string_view)>& predicate, bool emptyMatch);
/// The app whose store page the update button opens.
std::optional<std::string> GetNewAppId(const Document& config);

}  // namespace ConfigOnlineParse
}  // namespace Configure
}  // namespace Quillmoor
