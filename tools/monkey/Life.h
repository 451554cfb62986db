#pragma once

#include <cstdint>
#include <string>

namespace dusk::monkey {

/// One run of the application, from its start to the moment the player leaves it, in a process of its own.
struct Life {
    std::uint64_t seed = 1;
    int number = 0;
    /// The frames that it may play.
    std::int64_t frames = 0;
    bool verbose = false;
};

/// What a life left for the next one and for the summary, in files of the writable folder.
namespace report {
/// The frames played, then each screen and popup reached, a line each.
inline constexpr const char* file = "monkey-report";
/// The fault, when there is one.
inline constexpr const char* faultFile = "monkey-fault";
}  // namespace report

/// Plays a life and ends the process: 0 when nothing was wrong, 3 with a fault.
[[noreturn]] void playLife(const Life& life);

}  // namespace dusk::monkey
