/*
 * Tells the time from a value set on the current machine, or from the system clock when there is
 * none, and converts between UTC seconds and calendar dates.
 */
#include "engine/platform/WallClock.h"

#include <chrono>

#include "engine/core/Machine.h"

namespace Engine {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds down where plain division rounds toward zero, so that times before 1970 fall on the right
// day: -1 / 86400 is 0, but this gives -1, which is 31 December 1969.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}  // namespace

std::int64_t WallClock::NowUtcSeconds() {
    const Machine* machine = Machine::CurrentOrNull();
    if (machine != nullptr && machine->wallClockUtcSeconds) {
        return *machine->wallClockUtcSeconds;
    }
    const auto now = std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

void WallClock::Set(std::int64_t utcSeconds) {
    Machine::Current().wallClockUtcSeconds = utcSeconds;
}

// If the clock was following the system, this also stops it, at the present time plus `seconds`.
void WallClock::Advance(std::int64_t seconds) {
    Machine::Current().wallClockUtcSeconds = NowUtcSeconds() + seconds;
}

void WallClock::UseSystemClock() {
    Machine::Current().wallClockUtcSeconds.reset();
}

bool WallClock::IsSet() {
    const Machine* machine = Machine::CurrentOrNull();
    return machine != nullptr && machine->wallClockUtcSeconds.has_value();
}

int WallClock::DayOfYearUtc(std::int64_t utcSeconds) {
    using namespace std::chrono;
    const sys_days day{days{FloorDiv(utcSeconds, kSecondsPerDay)}};
    const year_month_day date{day};
    const sys_days newYear{date.year() / January / 1};
    // 1 January is 0 days from itself, hence the + 1; 31 December of a leap year gives 365 + 1 =
    // 366.
    return static_cast<int>((day - newYear).count()) + 1;
}

// 2 January 1970 gives 1 * 86400.
std::int64_t WallClock::UtcSecondsOf(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<std::int64_t>(date.time_since_epoch().count()) * kSecondsPerDay;
}

}  // namespace Engine
