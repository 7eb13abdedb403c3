/*
 * Converts between counts of seconds, dates and display texts, and finds coming weekdays.
 * Conversions from a count to a date pass through `SecondsOfDate`, which refuses counts outside
 * the calendar's range. `DateTime` carries no zone: the `GameUtils` pair takes its reading as it
 * stands, while `TotalSeconds` converts from local time first.
 */
#include "Scripts/Utils/Time/Dates.h"

#include <fmt/format.h>

#include "Platform/Culture/Culture.h"
#include "Scripts/Utils/Time/Duration.h"

namespace Games::Scripts::Utils::Extension {
namespace {

using std::chrono::sys_days, std::chrono::year;

constexpr std::chrono::seconds FirstDate = sys_days(year(1) / 1 / 1) - sys_days(year(1970) / 1 / 1);
// One second before the year 10000, so both limits are themselves valid.
constexpr std::chrono::seconds LastDate = sys_days(year(10000) / 1 / 1) - sys_days(year(1970) / 1 / 1) - 1s;

/// Dates run from the year 1 to the year 9999; a count that leaves them throws `std::out_of_range`.
std::chrono::seconds SecondsOfDate(int64_t seconds) {
    // Tested on the plain count, before a date with finer ticks could overflow.
    if (seconds < FirstDate.count() || seconds > LastDate.count())
        throw std::out_of_range(fmt::format("{} seconds from 1970-01-01 lead outside the years 1 to 9999", seconds));
    return std::chrono::seconds(seconds);
}

}  // namespace

namespace GameUtils {

std::string ConvertTimeSpanStr(std::chrono::milliseconds span) {
    // Cuts part seconds: 1999 ms count as 1 s.
    const Duration time(span / 1s);
    return fmt::format("{}D {:02}:{:02}:{:02}", time.days, time.hours, time.minutes, time.seconds);
}

std::array<int64_t, 3> SecondsToArray(int64_t seconds) {
    const Duration time(seconds);
    return {time.TotalHours(), time.minutes, time.seconds};
}

std::string GetSecondStr(int64_t seconds) {
    const Duration time(seconds);
    // From an hour on the seconds are dropped: 3725 gives "1 giờ 2 phút".
    if (seconds >= SecondsPerHour) return fmt::format("{} giờ {} phút", time.TotalHours(), time.minutes);
    if (seconds < SecondsPerMinute) return fmt::format("{} giây", seconds);
    if (time.seconds == 0) return fmt::format("{} phút", time.minutes);
    return fmt::format("{} phút {} giây", time.minutes, time.seconds);
}

std::string GetMin_Second(int64_t seconds) {
    const Duration time(seconds);
    if (seconds >= SecondsPerHour) return fmt::format("{}:{}", time.TotalHours(), time.minutes);
    // Short spans and whole minutes are put in words: 120 gives "2 phút", while 125 goes on to
    // "2:5".
    if (seconds < SecondsPerMinute || time.seconds == 0) return GetSecondStr(seconds);
    return fmt::format("{}:{}", time.minutes, time.seconds);
}

std::string SecondsToDay(int64_t seconds) {
    const Duration time(seconds);
    return fmt::format("{}d:{}h:{}m:{}s", time.days, time.hours, time.minutes, time.seconds);
}

DateTime UnixTimeStampToDateTime(int64_t seconds) { return DateTime(SecondsOfDate(seconds)); }
// Applies no zone, so it undoes `UnixTimeStampToDateTime`.
int64_t DateTimeToTimeStamp(DateTime date) { return date.time_since_epoch() / 1s; }

DateTime Next(DateTime date, std::chrono::weekday weekday) {
    const DateTime tomorrow = date + 24h;
    // Subtracting weekdays gives 0 to 6 days, so the result is 1 to 7 days after `date`, at the
    // same time of day. From a Wednesday to Wednesday: tomorrow is Thursday, plus 6 days, makes a
    // full week.
    return tomorrow + (weekday - std::chrono::weekday(DateOf(tomorrow)));
}

std::chrono::milliseconds TimeToTheDayInWeek(DateTime date, std::chrono::weekday weekday) {
    // The target is 23:59 on that day. The wait is measured from now, not from `date`, so it is
    // negative once the target has passed.
    return DateOf(Next(date, weekday)) + 23h + 59min - LocalNow();
}

DateTime TimeEndWeek() { return DateOf(Next(LocalNow(), std::chrono::Sunday)) + 24h - 1s; }

int GetWeekOfYear(DateTime date) { return Culture::Current().WeekOfYear(date) - 1; }

}  // namespace GameUtils

namespace GameExtension {

std::string ConvertSecondToTime(int64_t seconds, const std::string& format) {
    // The date holds the UTC reading, so the text shows UTC on any device. Counts out of range
    // throw.
    return Culture::Current().FormatDate(GameUtils::UnixTimeStampToDateTime(seconds), format);
}

UtcTime ConvertSecondToDateTime(int64_t seconds) { return UtcTime(SecondsOfDate(seconds)); }
// Division cuts toward zero, so half a second before 1970 gives 0.
int64_t TotalSeconds(UtcTime moment) { return moment.time_since_epoch() / 1s; }
int64_t TotalSeconds(DateTime date) { return TotalSeconds(ToUtc(date)); }

}  // namespace GameExtension
}  // namespace Games::Scripts::Utils::Extension
