/*
 * Reads the steady and the system clock, or a frozen pair of times once `freeze` was called.
 * Nothing here unfreezes them; calling `freeze` again starts both over.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace dusk::clocks {
namespace {

constexpr double nanosecondsPerSecond = 1e9;

struct FrozenTime {
    std::int64_t monotonicNanoseconds;
    // A double, so that fractions add up: two advances of 0.5 move `wall` on by one whole second.
    double wall;
};

std::optional<FrozenTime> frozen;

}  // namespace

double monotonic() {
    if (frozen) return static_cast<double>(frozen->monotonicNanoseconds) / nanosecondsPerSecond;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t monotonicNanoseconds() {
    using namespace std::chrono;
    if (frozen) return frozen->monotonicNanoseconds;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t wall() {
    return frozen ? static_cast<std::int64_t>(frozen->wall) : std::time(nullptr);
}

std::int64_t wallMicroseconds() {
    using namespace std::chrono;
    if (frozen) return static_cast<std::int64_t>(frozen->wall * std::micro::den);
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void freeze(std::int64_t unixSeconds) {
    // Frozen uptime starts at 1000 seconds rather than 0.
    constexpr std::int64_t uptimeNanoseconds = 1'000'000'000'000;
    frozen = FrozenTime{uptimeNanoseconds, static_cast<double>(unixSeconds)};
}

void advance(double seconds) {
    if (!frozen) return;
    // Rounded to the nearest nanosecond, since a product such as 0.3 * 1e9 may land just below the
    // whole number.
    frozen->monotonicNanoseconds += std::llround(seconds * nanosecondsPerSecond);
    frozen->wall += seconds;
}

void setWall(std::int64_t unixSeconds) {
    if (frozen) frozen->wall = static_cast<double>(unixSeconds);
}

}  // namespace dusk::clocks
