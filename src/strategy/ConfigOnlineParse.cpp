/*
 * Decides from the downloaded configuration whether this launch suggests an update, forces one or
 * stays silent. GetAppUpdateType takes the count of the first matching rule from GetRemindTimes
 * and weighs it against the saved number of suggestions. Absent members read as null at each step,
 * so a missing section ends as no update.
 */
#include "strategy/ConfigOnlineParse.h"

#include <algorithm>

#include "base/LogManager.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "save/DataManager.h"
#include "util/Json.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
inline namespace Configure {
namespace ConfigOnlineParse {
namespace {

constexpr const char* update = "Update";
constexpr const char* type = "Type";
constexpr const char* remindTimes = "RemindTimes";
constexpr const char* country = "Country";
constexpr const char* remindVersion = "RemindVersion";
constexpr const char* newAppId = "NewAppID";

constexpr int timesThatForce = 100;

// find() on anything but an object gives end(), so calls can be nested without checking each
// level. The null is static because a reference to it is returned.
const Json& Member(const Json& object, const char* name) {
    static const Json absent;
    const auto member = object.find(name);
    return member == object.end() ? absent : *member;
}

}  // namespace

Document Parse(std::string_view text) {
    if (text.empty()) return {};
    if (Document document = ParseJson(text); document.is_object()) return document;
    Log::Error("The remote configuration is not a JSON object.");
    return {};
}

AppUpdateType GetAppUpdateType(const Document& config) {
    const int times = GetRemindTimes(config);
    LogManager::Log(Format("Remind time: {0}", times));
    if (times >= timesThatForce) return AppUpdateType::ForceUpdate;
    // Having no reminder also resets the saved count, so a later rule starts from zero.
    if (times <= 0) {
        DataManager::SaveUpdateRemindTimes(0);
        return AppUpdateType::None;
    }

    const int shown = DataManager::LoadUpdateRemindTimes();
    // With times at 3, the first three calls store 1, 2 and 3 and suggest the update; the fourth
    // finds 3 and stays silent.
    if (shown >= times) return AppUpdateType::None;
    DataManager::SaveUpdateRemindTimes(shown + 1);
    LogManager::Log(Format("Show remind: {0}", shown + 1));
    return AppUpdateType::SuggestUpdate;
}

int GetRemindTimes(const Document& config) {
    const int versionCode = PlatformUtility::VersionCode();
    const std::string& regionName = PlatformUtility::CountryCode();
    LogManager::Log(Format("Version code: {0}", versionCode));
    LogManager::Log("Region name: " + regionName);

    const Json& rules = Member(Member(config, update), type);
    if (!rules.is_array()) return 0;
    for (const Json& rule : rules) {
        // A rule whose count does not parse is skipped, but a matching rule with 0 ends the
        // search.
        const auto times = ParseInt(TextOf(Member(rule, remindTimes)));
        if (times && MatchRemind(rule, versionCode, regionName)) return *times;
    }
    return 0;
}

bool MatchRemind(const Document& typeValue, int versionCode, std::string_view regionName) {
    const auto isBuild = [&](std::string_view piece) { return ParseInt(piece) == versionCode; };
    const auto isCountry = [&](std::string_view piece) { return ToLower(piece) == ToLower(regionName); };
    // An empty version list matches no build, whereas an empty country list matches every region.
    // An absent country is null and matches none.
    return MatchArray(Member(typeValue, remindVersion), isBuild, false) &&
           MatchArray(Member(typeValue, country), isCountry, true);
}

bool MatchArray(const Document& value, const std::function<bool(std::string_view)>& predicate, bool emptyMatch) {
    if (!value.is_string() && !value.is_number()) return false;
    const std::string text = TextOf(value);
    // For "12,,13" the predicate sees 12 and 13. A lone comma leaves no pieces, which gives false
    // whatever emptyMatch says.
    return text.empty() ? emptyMatch : std::ranges::any_of(Split(text, ",", EmptyPieces::Drop), predicate);
}

std::optional<std::string> GetNewAppId(const Document& config) {
    const Json& id = Member(Member(config, update), newAppId);
    if (id.is_null()) return {};
    return TextOf(id);
}

}  // namespace ConfigOnlineParse
}  // namespace Configure
}  // namespace Quillmoor
