#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// A date and time on the local wall clock, without a zone. The default is midnight on 1 January of year 1.
class DateTime {
public:
    static constexpr double secondsPerDay = 86400;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Like the constructor, but nothing for a date or time that does not exist.
    static std::optional<DateTime> Checked(int year, int month, int day, int hour, int minute, int second);
    /// Reads "2026-03-14" or "2026-03-14T10:00:00". A fraction is kept and a zone ignored.
    static std::optional<DateTime> FromIso(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    /// Midnight at the start of this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * secondsPerDay); }
    double SecondsSince(DateTime earlier) const;

    /// "2026-03-14T10:00:00", with a fraction only when there is one.
    std::string ToIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds = 0;
};

}  // namespace Quillmoor
