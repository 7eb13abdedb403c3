#pragma once

#include <chrono>

namespace Platform {

/// A moment, the same everywhere.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// What a calendar and a clock on the wall show; it belongs to no time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Both use the device's time zone.
DateTime ToLocal(UtcTime moment);
UtcTime ToUtc(DateTime date);

/// The device's date and time, from the Runtime's wall clock.
DateTime LocalNow();

/// That day at 00:00.
inline std::chrono::local_days DateOf(DateTime date) { return std::chrono::floor<std::chrono::days>(date); }
/// 0 for Sunday to 6 for Saturday.
inline int WeekdayOf(DateTime date) { return static_cast<int>(std::chrono::weekday(DateOf(date)).c_encoding()); }

}  // namespace Platform
