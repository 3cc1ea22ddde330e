/*
 * Pins down the calendar arithmetic and the settable clock. Dates are turned into UTC seconds and
 * back into a day of the year, then the clock is set, advanced by hand and finally handed back to
 * the system.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/WallClock.h"
#include "support/EngineFixture.h"

namespace {

using Engine::WallClock;

// The set time belongs to the fixture's machine and ends with the test.
class WallClockTest : public EngineFixture {};

TEST_F(WallClockTest, DaysOfTheYearCountFromOneAndSurvive2038) {
    struct Case {
        int year, month, day, dayOfYear;
    };
    // In 2024 February 29 is day 31 + 29 = 60; in 2100, no leap year, March 1 is 31 + 28 + 1 = 60.
    // The 1969 row has negative seconds, -86400 to -1, so division must round down, not towards
    // zero.
    const Case cases[] = {
        {1970, 1, 1, 1},   {2024, 2, 29, 60},   {2024, 12, 31, 366}, {2025, 12, 31, 365}, {2038, 1, 19, 19},
        {2038, 1, 20, 20}, {2040, 12, 31, 366}, {2100, 3, 1, 60},    {2400, 12, 31, 366}, {1969, 12, 31, 365},
    };
    for (const Case& c : cases) {
        const std::int64_t midnight = WallClock::UtcSecondsOf(c.year, c.month, c.day);
        EXPECT_EQ(WallClock::DayOfYearUtc(midnight), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(WallClock::DayOfYearUtc(midnight + 86399), c.dayOfYear) << "the last second of the day";
    }
    EXPECT_EQ(WallClock::UtcSecondsOf(2038, 1, 19) + 3 * 3600 + 14 * 60 + 8, 2147483648LL)
        << "the first second a 32-bit count cannot hold";
}

TEST_F(WallClockTest, ASetClockStandsStillAndAdvancesOnlyWhenTold) {
    WallClock::Set(WallClock::UtcSecondsOf(2030, 6, 1));
    EXPECT_TRUE(WallClock::IsSet());
    EXPECT_EQ(WallClock::DayOfYearUtc(), 152);
    WallClock::Advance(86400);
    EXPECT_EQ(WallClock::DayOfYearUtc(), 153);
    WallClock::Advance(365 * 86400);
    EXPECT_EQ(WallClock::DayOfYearUtc(), 153) << "a year later, same day of the year";

    WallClock::UseSystemClock();
    const auto system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read one after the other, so a second may tick over between them; hence
    // the tolerance.
    EXPECT_NEAR(static_cast<double>(WallClock::NowUtcSeconds()), static_cast<double>(system), 2.0);
}

}  // namespace
