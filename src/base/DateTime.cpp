/*
 * Turns calendar dates into a single count of microseconds since midnight on 1 January of year 1,
 * and back. The constructor and `FromIso` fill the count, arithmetic works on it directly, and the
 * getters split it anew on each call. Text goes through `Checked`, because the constructor itself
 * verifies nothing.
 */
#include "base/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

namespace Quillmoor {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t perSecond = 1'000'000;
constexpr std::int64_t perDay = 86400 * perSecond;
constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;

// Expects a count from 0 up, as the division rounds towards zero. 90,000 seconds are a day and an
// hour, which gives 2 January of year 1.
chrono::sys_days DayOf(std::int64_t microseconds) {
    return firstDay + chrono::days{microseconds / perDay};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    // The 64-bit factors widen the products. 01:00:00 on 2 January of year 1 is one day plus 3600
    // seconds, or 90,000,000,000.
    microseconds = (date - firstDay).count() * perDay + ((hour * 60 + minute) * 60 + second) * perSecond;
}

std::optional<DateTime> DateTime::Checked(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The month has to pass before `DaysInMonth` is asked, since a month outside 1 to 12 has no
    // last day.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month))) return {};
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    const std::string terminated(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // `%n` stores how many characters were read and does not count as a field. It gives 10 after a
    // date and is overwritten with 19 after a full time.
    const int fields = std::sscanf(terminated.c_str(), "%4d-%2d-%2d%nT%2d:%2d:%2d%n", &year, &month, &day, &length,
                                   &hour, &minute, &second, &length);
    // A time that breaks off after the hour or minute gives 4 or 5 fields and is refused.
    if (fields != 3 && fields != 6) return {};
    auto result = Checked(year, month, day, hour, minute, second);
    if (!result) return {};

    text.remove_prefix(length);
    if (fields == 6 && text.starts_with('.')) {
        text.remove_prefix(1);
        // Each digit is worth a tenth of the one before: ".25" adds 200,000 and 50,000. After six
        // digits the unit is 0, so further digits are consumed but add nothing.
        for (auto unit = perSecond / 10; !text.empty() && text[0] >= '0' && text[0] <= '9'; unit /= 10) {
            result->microseconds += (text[0] - '0') * unit;
            text.remove_prefix(1);
        }
    }
    // An offset such as "+02:00" is recognised by its length and sign. Any other remainder makes
    // the whole text invalid.
    const bool isZone = text == "Z" || (text.size() == 6 && (text[0] == '+' || text[0] == '-'));
    return text.empty() || isZone ? result : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{chrono::year_month_day{DayOf(microseconds)}.year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(microseconds)}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(microseconds)}.day()});
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday{DayOf(microseconds)}.c_encoding());
}

int DateTime::Hour() const {
    return static_cast<int>(microseconds / perSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(microseconds / perSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(microseconds / perSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(microseconds / 1000 % 1000);
}

DateTime DateTime::Date() const {
    DateTime date;
    date.microseconds = microseconds / perDay * perDay;
    return date;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later;
    // Rounds to the nearest microsecond, so a product just below a whole number does not lose one.
    // Negative seconds move back.
    later.microseconds = microseconds + std::llround(seconds * perSecond);
    return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds - earlier.microseconds) / perSecond;
}

std::string DateTime::ToIso() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const auto fraction = microseconds % perSecond) {
        text += fmt::format(".{:06}", fraction);
        // The fraction is not zero here, so a digit always remains after the point: 5 milliseconds
        // go from ".005000" to ".005".
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace Quillmoor
