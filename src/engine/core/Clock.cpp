#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace dusk::clocks {
namespace {

struct FrozenTime {
    double monotonic;
    double wall;
};

std::optional<FrozenTime> frozen;

}  // namespace

double monotonic() {
    if (frozen) return frozen->monotonic;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
    constexpr double uptime = 1000;
    frozen = FrozenTime{uptime, static_cast<double>(unixSeconds)};
}

void advance(double seconds) {
    if (!frozen) return;
    frozen->monotonic += seconds;
    frozen->wall += seconds;
}

void setWall(std::int64_t unixSeconds) {
    if (frozen) frozen->wall = static_cast<double>(unixSeconds);
}

}  // namespace dusk::clocks
