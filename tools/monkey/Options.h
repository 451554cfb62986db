#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dusk::monkey {

struct Options {
    static const char* const usage;

    static std::optional<Options> parse(const std::vector<std::string>& arguments);

    std::uint64_t seed = 1;
    std::int64_t frames = 20'000;
    /// Prints every action, for replaying a fault.
    bool verbose = false;
    /// The longest time that the loopback servers wait before an answer.
    std::int64_t serverDelayMilliseconds = 0;
};

}  // namespace dusk::monkey
