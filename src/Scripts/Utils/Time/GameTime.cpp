/*
 * Compares the login's local date with the stored one, and measures the seconds left to the next
 * day, week or month. Init sets loginTime before Load derives the flags from it, and Load saves
 * only on a first login or a later day. The TimeTo methods build a midnight from loginTime, and
 * SecondsTo subtracts CurrentTime from it.
 */
#include "Scripts/Utils/Time/GameTime.h"

#include "Scripts/Utils/Time/Dates.h"
#include "common/Settings/LocalStorageUtils.h"

namespace Games::Scripts::Utils {
namespace {

using namespace Extension::GameUtils;

// Keeps the year, so that January 2025 compares as later than December 2024.
std::chrono::year_month MonthOf(DateTime date) {
    const std::chrono::year_month_day day(DateOf(date));
    return day.year() / day.month();
}

// A Sunday gives the Sunday seven days on, because Next never returns the same day; DateOf then
// drops the time of day.
DateTime NextSunday(DateTime date) { return DateOf(Next(date, std::chrono::Sunday)); }

struct AppClock : GameTime {
    AppClock() { Init(LocalNow()); }
};

}  // namespace

void GameTime::Init(DateTime time) {
    loginTime = time;
    Load();
}

void GameTime::Load() {
    isFirstSessionAllTime = !LocalStorageUtils::HasKey(Key);
    if (isFirstSessionAllTime) {
        isFirstLoginInWeek = isFirstSessionInDay = isNewMonth = true;
        isNextDayAfterFirstOpen = false;
        lastLoginTime = loginTime;
        return Save();
    }

    lastLoginTime = UnixTimeStampToDateTime(LocalStorageUtils::GetLong(Key));
    realTimeAtLoad = Time::RealNow();
    // With the device's date set back before the stored login, this and the two comparisons below
    // are false, and nothing is saved.
    isFirstSessionInDay = isNextDayAfterFirstOpen = DateOf(loginTime) > DateOf(lastLoginTime);
    isFirstLoginInWeek = loginTime >= NextSunday(lastLoginTime);
    isNewMonth = MonthOf(loginTime) > MonthOf(lastLoginTime);
    // The flags above need the old value, so it is replaced only after them.
    if (isFirstSessionInDay) {
        lastLoginTime = DateOf(loginTime);
        Save();
    }
}

void GameTime::Save() const { LocalStorageUtils::SetLong(Key, DateTimeToTimeStamp(lastLoginTime)); }

DateTime GameTime::NextDay() const { return DateOf(loginTime) + 24h; }

int64_t GameTime::CurrentTime() const {
    return DateTimeToTimeStamp(loginTime) + static_cast<int64_t>(Time::RealNow() - realTimeAtLoad);
}

int64_t GameTime::TimeToNextDay() const { return SecondsTo(NextDay()); }
int64_t GameTime::TimeToNextWeek() const { return SecondsTo(NextSunday(loginTime)); }

int64_t GameTime::TimeToNextMonth() const {
    return SecondsTo(std::chrono::local_days((MonthOf(loginTime) + std::chrono::months(1)) / 1));
}

// Negative once the app has run past the date, since the callers' dates stay tied to loginTime.
int64_t GameTime::SecondsTo(DateTime date) const { return DateTimeToTimeStamp(date) - CurrentTime(); }

GameTime& TimeUtils::GameTime() { return Runtime::Current().Service<AppClock>(); }

}  // namespace Games::Scripts::Utils
