#pragma once

#include <cstdint>

namespace Engine {

// The calendar time the services read (first launch, the review day, the partner's 12-hour window):
// seconds since 1970-01-01 UTC as a 64-bit number, so dates after 2038 are ordinary. It follows the
// system clock unless a test (or a tool) sets it on the current runtime's machine; a set clock stands
// still until it is set or advanced again.
class WallClock {
public:
    static std::int64_t NowUtcSeconds();
    static void Set(std::int64_t utcSeconds);
    static void Advance(std::int64_t seconds);
    // Back to the system clock.
    static void UseSystemClock();
    static bool IsSet();

    // The UTC day of the year, 1 (1 January) to 366, of a time or of now.
    static int DayOfYearUtc(std::int64_t utcSeconds);
    static int DayOfYearUtc() { return DayOfYearUtc(NowUtcSeconds()); }
    // Seconds since 1970 of midnight UTC starting a date (month 1 to 12, day 1 to 31).
    static std::int64_t UtcSecondsOf(int year, int month, int day);
};

}  // namespace Engine
