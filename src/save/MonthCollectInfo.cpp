#include "save/MonthCollectInfo.h"

#include <algorithm>

#include "base/Sources.h"

namespace Quillmoor {

int MonthCollectInfo::DayCollectInfo::GetLevel(SystemLanguage language) const {
    const auto entry = challengeLevels.find(language);
    return entry == challengeLevels.end() ? -1 : entry->second.first;
}

bool MonthCollectInfo::DayCollectInfo::IsBought(SystemLanguage language) const {
    const auto entry = challengeLevels.find(language);
    return entry != challengeLevels.end() && entry->second.second;
}

bool MonthCollectInfo::DayCollectInfo::IsValid() const {
    return std::ranges::all_of(challengeLevels, [](const auto& entry) { return entry.second.first >= -1; });
}

MonthCollectInfo::MonthCollectInfo(int year, int month)
    : year(year), month(month), infos(DateTime::DaysInMonth(year, month)) {}

MonthCollectInfo MonthCollectInfo::Default() {
    const DateTime now = Now();
    return {now.Year(), now.Month()};
}

bool MonthCollectInfo::IsValid() const {
    return DateTime::Checked(year, month, 1, 0, 0, 0) && std::ssize(infos) == DateTime::DaysInMonth(year, month);
}

}  // namespace Quillmoor
