#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"
#include "common/Prelude.h"

namespace Games::Scripts::Utils {

/// Compares this start of the app with the last one, for whatever comes daily, weekly or monthly.
/// All of its times are the device's local ones; weeks start on Sunday.
class GameTime {
public:
    static constexpr char Key[] = "gameTime";

    void Init(DateTime time);
    /// Sets the flags from the stored login, and stores this one when it is the first of its day. A stored login
    /// that is no whole number, or lies outside the years 1 to 9999, throws.
    void Load();
    void Save() const;

    /// The day after the login, at 00:00.
    DateTime NextDay() const;
    /// The login's time stamp plus the real seconds since, so that setting the device's clock does not move it.
    int64_t CurrentTime() const;
    /// Seconds to the 00:00 that ends the login's day, week or month.
    int64_t TimeToNextDay() const;
    int64_t TimeToNextWeek() const;
    int64_t TimeToNextMonth() const;

    bool isFirstLoginInWeek = false;
    bool isFirstSessionInDay = false;
    bool isFirstSessionAllTime = false;
    bool isNewMonth = false;
    bool isNextDayAfterFirstOpen = false;
    DateTime lastLoginTime;
    DateTime loginTime;

private:
    int64_t SecondsTo(DateTime date) const;

    double realTimeAtLoad = 0;
};

namespace TimeUtils {
/// The app's one clock, logged in at its first use.
Utils::GameTime& GameTime();
}  // namespace TimeUtils

}  // namespace Games::Scripts::Utils
