#pragma once

#include <cstdint>

namespace Games::Scripts::Utils {

inline constexpr int64_t SecondsPerMinute = 60, SecondsPerHour = 3600, SecondsPerDay = 86400;

/// A number of seconds taken apart, each unit counting within the next larger one.
struct Duration {
    explicit Duration(int64_t total)
        : days(total / SecondsPerDay),
          hours(total % SecondsPerDay / SecondsPerHour),
          minutes(total % SecondsPerHour / SecondsPerMinute),
          seconds(total % SecondsPerMinute) {}

    int64_t TotalHours() const { return days * 24 + hours; }

    int64_t days, hours, minutes, seconds;
};

}  // namespace Games::Scripts::Utils
