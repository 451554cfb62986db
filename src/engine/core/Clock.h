#pragma once

#include <cstdint>

/// The game's one source of real time. (Frame time comes from the director, battle time from the world.)
namespace dusk::clocks {

/// Seconds since some moment in the past; never runs backwards.
double monotonic();

/// The same clock in whole nanoseconds, read without passing through a double, so that a short gap measured after
/// months of uptime is as exact as one measured after a second.
std::int64_t monotonicNanoseconds();

/// Unix seconds; jumps when the player sets the device's clock.
std::int64_t wall();
std::int64_t wallMicroseconds();

/// Detaches both clocks from the machine: they then move only by `advance` and `setWall`.
void freeze(std::int64_t unixSeconds);

/// Moves both frozen clocks on.
void advance(double seconds);

/// Moves only the frozen wall clock, in either direction.
void setWall(std::int64_t unixSeconds);

}  // namespace dusk::clocks
