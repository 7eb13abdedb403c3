/*
 * Converts between UTC and the device's zone through the C library, which counts whole seconds, so
 * the milliseconds are carried past it.
 */
#include "Platform/Core/DateTime.h"

#include <ctime>

#include "Platform/Core/Runtime.h"

namespace Platform {

using namespace std::chrono;

DateTime ToLocal(UtcTime moment) {
    const std::time_t stamp = floor<seconds>(moment).time_since_epoch().count();
    std::tm fields{};
    tzset();
    localtime_r(&stamp, &fields);
    return DateTime(moment.time_since_epoch() + seconds(fields.tm_gmtoff));
}

UtcTime ToUtc(DateTime date) {
    // Rounds down even before 1970: -1500 ms splits into -2 s and 500 ms.
    const local_seconds whole = floor<seconds>(date);
    const std::time_t stamp = whole.time_since_epoch().count();
    std::tm fields{};
    // Only splits the count into calendar fields without shifting it; `mktime` then reads those
    // fields as local time.
    gmtime_r(&stamp, &fields);
    fields.tm_isdst = -1;  // the zone's rules decide whether it is summer time
    return UtcTime(seconds(std::mktime(&fields)) + (date - whole));
}

DateTime LocalNow() { return ToLocal(floor<milliseconds>(Runtime::Current().Options().wallClock())); }

}  // namespace Platform
