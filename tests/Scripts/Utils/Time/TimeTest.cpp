/*
 * Checks the kit's calendar functions, the clock that flags new days, weeks and months, and the
 * countdown timer. Dates come from the fixture's `now`, which a test may move at will, while the
 * clock's and timers' countdowns follow the runtime's frames and the real time passed to it. The
 * login clock also depends on what an earlier start stored under "gameTime", which survives
 * RestartKit, so the order of starts matters there.
 */
#include "Scripts/Utils/DataHelper/DataHelper.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Time/Dates.h"
#include "Scripts/Utils/Time/GameTime.h"
#include "Scripts/Utils/Time/XqTimer.h"

using namespace Games::Scripts::Utils;
using namespace Extension::GameUtils;
using std::chrono::Friday, std::chrono::Wednesday;

namespace {

using KitDates = KitTest;
using KitClock = KitTest;
using KitTimer = KitTest;

TEST_F(KitDates, OnlyTotalSecondsMindsTheTimeZone) {
    using namespace Extension::GameExtension;
    EXPECT_EQ(LocalNow(), now);
    // The date is taken as if it were in UTC, and the milliseconds are dropped.
    EXPECT_EQ(DateTimeToTimeStamp(On(1970, 1, 2, 999ms)), 86'400);
    // Here the date is local time, seven hours ahead of UTC, so the same date gives 86'400 -
    // 25'200 = 61'200.
    EXPECT_EQ(TotalSeconds(On(1970, 1, 2, 999ms)), 86'400 - 7 * 3'600);
    // There and back the zone cancels out. The count is too large for 32 bits.
    EXPECT_EQ(TotalSeconds(ConvertSecondToDateTime(5'000'000'000)), 5'000'000'000);
}

TEST_F(KitDates, SecondCountsLeadOnlyToTheYears1To9999) {
    using namespace Extension::GameExtension;
    // Midnight at the start of year 1 and the last second of year 9999.
    constexpr int64_t first = -62'135'596'800, last = 253'402'300'799;
    EXPECT_EQ(UnixTimeStampToDateTime(first), On(1, 1, 1));
    EXPECT_EQ(UnixTimeStampToDateTime(last), On(9999, 12, 31, 24h - 1s));
    EXPECT_EQ(TotalSeconds(ConvertSecondToDateTime(first)), first);
    EXPECT_EQ(ConvertSecondToTime(last, "yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
    // The calendar is the same on either side of the change from the Julian in October 1582.
    for (const auto& [date, text] : {std::pair{On(1, 1, 1), "0001-01-01 Monday"},
                                     {On(1, 12, 31), "0001-12-31 Monday"},
                                     {On(1582, 10, 10), "1582-10-10 Sunday"},
                                     {On(1582, 10, 15), "1582-10-15 Friday"}})
        EXPECT_EQ(ConvertSecondToTime(DateTimeToTimeStamp(date), "yyyy-MM-dd EEEE"), text);
    // One second beyond either end, then counts so large that they would overflow if turned into
    // milliseconds before the check: 10^16 seconds are 10^19 milliseconds, and int64_t ends near
    // 9.2 * 10^18.
    for (const int64_t seconds : {first - 1, last + 1, int64_t{10'000'000'000'000'000}, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(UnixTimeStampToDateTime(seconds), std::out_of_range) << seconds;
        EXPECT_THROW(ConvertSecondToDateTime(seconds), std::out_of_range) << seconds;
        EXPECT_THROW(ConvertSecondToTime(seconds, "yyyy"), std::out_of_range) << seconds;
    }
}

TEST_F(KitDates, Weeks) {
    // Asked on a Wednesday for Wednesday, the answer is a week later and not the same day; the
    // hour is kept.
    EXPECT_EQ(Next(now, Wednesday), On(2025, 1, 22, 10h));
    EXPECT_EQ(Next(now, Friday), On(2025, 1, 17, 10h));
    // The given date only picks the week. The time is counted from `now`, the 15th at 10:00, to
    // Friday the 24th at 23:59, which is 9 days, 13 hours and 59 minutes.
    EXPECT_EQ(TimeToTheDayInWeek(now + 7 * 24h, Friday), 9 * 24h + 13h + 59min);
    // The last second of Sunday the 19th.
    EXPECT_EQ(TimeEndWeek(), On(2025, 1, 20, -1s));
    now = On(2025, 1, 19, 1h);
    EXPECT_EQ(TimeEndWeek(), On(2025, 1, 27, -1s)) << "a Sunday looks to the next one";

    // The week that holds January 1 is number 0, and the number goes up each Monday. In 2025 that
    // is the 6th; 2024 began on a Monday, so its week 1 starts on January 8 and its last day falls
    // in week 52.
    for (const auto& [date, week] : {std::pair{On(2025, 1, 1), 0},
                                     {On(2025, 1, 5), 0},
                                     {On(2025, 1, 6), 1},
                                     {On(2024, 12, 31), 52},
                                     {On(2023, 1, 1), 0},
                                     {On(2023, 1, 2), 1},
                                     {On(1, 1, 1), 0},
                                     {On(1, 1, 8), 1},
                                     {On(1, 12, 31), 52},
                                     {On(1582, 1, 3), 0},
                                     {On(1582, 1, 4), 1}})
        EXPECT_EQ(GetWeekOfYear(date), week) << DateTimeToTimeStamp(date);
}

std::string Flags(const GameTime& clock) {
    // Each word but the last ends in a space, and the expected strings below must match that. No
    // flag at all gives an empty string.
    return fmt::format("{}{}{}{}{}", clock.isFirstSessionAllTime ? "first " : "",
                       clock.isFirstSessionInDay ? "day " : "", clock.isFirstLoginInWeek ? "week " : "",
                       clock.isNewMonth ? "month " : "", clock.isNextDayAfterFirstOpen ? "return" : "");
}

TEST_F(KitClock, FlagsFollowAYearOfStarts) {
    // Each row builds on what the rows before it stored, so they cannot be reordered. Weeks begin
    // on Sunday here. "return" stays on for every later day, not just the second. Setting the
    // clock back stores nothing, so February 4 at 5:00 still counts as the day already seen. The
    // last two rows are both in January, a year apart, and still give a new month.
    const std::pair<DateTime, std::string> starts[] = {
        {On(2025, 1, 15, 10h), "first day week month "},
        {On(2025, 1, 16, -1s), ""},
        {On(2025, 1, 16), "day return"},
        {On(2025, 1, 18, 23h), "day return"},
        {On(2025, 1, 19, 1h), "day week return"},  // Sunday
        {On(2025, 1, 27), "day week return"},
        {On(2025, 2, 4), "day week month return"},  // a later weekday of the next week, across the month's end
        {On(2024, 12, 20), ""},                     // the device's clock was set back
        {On(2025, 2, 4, 5h), ""},
        {On(2025, 12, 31), "day week month return"},
        {On(2026, 1, 1), "day month return"},
        {On(2027, 1, 1), "day week month return"},
    };
    for (const auto& [time, flags] : starts) {
        now = time;
        RestartKit();
        // Read after the restart and before GameTime() is asked for, as that may store a new
        // login.
        const int64_t storedBefore = DataHelper::LocalStorageUtils::GetLong("gameTime");
        EXPECT_EQ(Flags(TimeUtils::GameTime()), flags) << DateTimeToTimeStamp(time);
        // The stored login changes exactly when some flag is set.
        EXPECT_EQ(DataHelper::LocalStorageUtils::GetLong("gameTime") == storedBefore, flags.empty());
    }
}

TEST_F(KitClock, AStoredLoginBeyondTheYear9999IsAnError) {
    // Planted before the clock is first asked for, so that it meets this value as the previous
    // login.
    DataHelper::LocalStorageUtils::SetLong("gameTime", INT64_MAX);
    EXPECT_THROW(TimeUtils::GameTime(), std::out_of_range);
}

TEST_F(KitClock, CountsRealSecondsToTheEndsOfDayWeekAndMonth) {
    struct Case {
        DateTime login, weekEnd, monthEnd;
    };
    // The first login crosses a leap day, the second is on a Sunday, whose week ends at the next
    // Sunday, and the third crosses the year's end.
    for (const auto& [login, weekEnd, monthEnd] : {Case{On(2024, 2, 27, 23h), On(2024, 3, 3), On(2024, 3, 1)},
                                                   Case{On(2025, 8, 31, 23h), On(2025, 9, 7), On(2025, 9, 1)},
                                                   Case{On(2025, 12, 31, 23h), On(2026, 1, 4), On(2026, 1, 1)}}) {
        GameTime clock;
        clock.Init(login);
        runtime->PassRealTime(100.5);
        // An hour was left at login. Of the 100.5 seconds that passed only whole ones count: 3'600
        // - 100 = 3'500. `now` has not moved, so the count rests on real time.
        EXPECT_EQ(clock.TimeToNextDay(), 3'500);
        EXPECT_EQ(clock.TimeToNextWeek(), (weekEnd - login) / 1s - 100);
        EXPECT_EQ(clock.TimeToNextMonth(), (monthEnd - login) / 1s - 100);
    }
}

TEST_F(KitTimer, CompletesAtTheFirstStepAtOrAfterItsDelay) {
    // A step takes 0.2 seconds. A delay of 0.5 is passed at the third step, at 0.6 seconds, with
    // 0.3, 0.1 and -0.1 reported as left. A delay of 0 completes without any report.
    for (const auto& [delay, steps] : {std::pair{1.f, 5}, {0.5f, 3}, {0.6f, 3}, {0.f, 0}}) {
        std::vector<float> reports;
        int completions = 0;
        // Only a weak pointer is kept, so the timer has to keep itself alive while it runs, and
        // must let go once it has completed.
        const std::weak_ptr<XqTimer> timer = std::make_shared<XqTimer>(delay, false)
                                                 ->AddCallbackForEveryStep([&](float left) { reports.push_back(left); })
                                                 ->AddCompleteEvent([&] { ++completions; })
                                                 ->StartTimer();
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
        EXPECT_NEAR(Time::Now() - start, steps * 0.2, steps * FrameTime);
        // Gives a surplus step or a second completion time to show itself.
        RunFor(1);
        ASSERT_EQ(std::ssize(reports), steps) << delay;
        for (int i = 0; i < steps; ++i) EXPECT_NEAR(reports[i], delay - 0.2 * (i + 1), 1e-5);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(timer.expired());
    }
}

TEST_F(KitTimer, BackgroundTimeCountsUnlessIgnoredOrStopped) {
    const auto counting = std::make_shared<XqTimer>(10, false)->StartTimer();
    const auto ignoring = std::make_shared<XqTimer>(10, true)->StartTimer();
    const auto stopped = std::make_shared<XqTimer>(10, false)->StartTimer();
    EXPECT_EQ(ignoring->ID, counting->ID + 1);
    stopped->StopTimer();
    // Half a step past the fifth, so that exactly 1 second has been counted however the frames
    // fall.
    RunFor(1.1f);
    runtime->SetInBackground(true);
    runtime->PassRealTime(4);
    runtime->SetInBackground(false);

    // 10 less 1 second of steps and 4 in the background; the timer that ignores the background
    // loses only the 1.
    EXPECT_NEAR(counting->TimeLeft, 5, 0.01);
    EXPECT_NEAR(ignoring->TimeLeft, 9, 0.01);
    EXPECT_EQ(stopped->TimeLeft, 10);
    EXPECT_FALSE(stopped->Running);
}

TEST_F(KitTimer, ARestartRewindsAndLeavesOneCountdown) {
    const auto timer = std::make_shared<XqTimer>(10, false)->StartTimer();
    RunFor(1.1f);
    timer->StartTimer();
    RunFor(1.1f);
    // Had the first countdown gone on beside the second, each would have taken off a second and 8
    // would be left.
    EXPECT_NEAR(timer->TimeLeft, 9, 0.01);
}

TEST_F(KitTimer, ItsOwnCallbacksCanRestartAndStopIt) {
    int rounds = 0;
    const auto timer = std::make_shared<XqTimer>(0.4f, false);
    // Starts the timer again from within its own completion, so whatever the timer tidies up on
    // completing must not undo the new start.
    timer->AddCompleteEvent([&] { ++rounds, timer->StartTimer(); })->StartTimer();
    ASSERT_TRUE(RunUntil([&] { return rounds == 2; }));
    runtime->SetInBackground(true);
    runtime->PassRealTime(0.3);
    runtime->SetInBackground(false);
    // The third round has just begun with 0.4 seconds, and the background took 0.3. A restarted
    // timer that had dropped out of the list would still show 0.4.
    EXPECT_NEAR(timer->TimeLeft, 0.1, 0.01) << "it is still listed";

    // The next step goes below zero and would complete the round. The step's callback comes first
    // and stops the timer, so no third completion follows.
    timer->AddCallbackForEveryStep([&](float) { timer->StopTimer(); });
    RunFor(2);
    EXPECT_EQ(rounds, 2);
}

}  // namespace
