#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Platform/Core/DateTime.h"
#include "common/Prelude.h"

/// Texts for lengths of time, and sums with dates.
namespace Games::Scripts::Utils::Extension::GameUtils {

/// "1D 02:03:04"
std::string ConvertTimeSpanStr(std::chrono::milliseconds span);
/// Hours, minutes within the hour, seconds within the minute.
std::array<int64_t, 3> SecondsToArray(int64_t seconds);
/// "1 giờ 2 phút", "2 phút 5 giây", "2 phút" or "45 giây".
std::string GetSecondStr(int64_t seconds);
/// The same, but two units read "2:5".
std::string GetMin_Second(int64_t seconds);
/// "1d:2h:3m:4s"
std::string SecondsToDay(int64_t seconds);

/// Between a date and its seconds since 1970-01-01 00:00, with no time zone either way. Dates run from the year 1
/// to the year 9999: other counts throw `std::out_of_range`, here and in `ConvertSecondToTime` and
/// `ConvertSecondToDateTime`.
DateTime UnixTimeStampToDateTime(int64_t seconds);
int64_t DateTimeToTimeStamp(DateTime date);

/// The same time on the next such weekday, 1 to 7 days later.
DateTime Next(DateTime date, std::chrono::weekday weekday);
/// From now to 23:59:00 on the day that `Next` gives.
std::chrono::milliseconds TimeToTheDayInWeek(DateTime date, std::chrono::weekday weekday);
/// The next Sunday after today, at 23:59:59.
DateTime TimeEndWeek();
/// From 0 for the week that holds 1 January; weeks start on Monday.
int GetWeekOfYear(DateTime date);

}  // namespace Games::Scripts::Utils::Extension::GameUtils

namespace Games::Scripts::Utils::Extension::GameExtension {

/// Seconds count from 1970-01-01 00:00 UTC. The text shows UTC, in a pattern as `Culture::FormatDate` takes it.
std::string ConvertSecondToTime(int64_t seconds, const std::string& format);
UtcTime ConvertSecondToDateTime(int64_t seconds);
int64_t TotalSeconds(UtcTime moment);
/// The date is taken in the device's time zone.
int64_t TotalSeconds(DateTime date);

}  // namespace Games::Scripts::Utils::Extension::GameExtension
