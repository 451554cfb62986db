#pragma once

#include <cstdint>
#include <string>

namespace dusk {

/// Cuts a process off from the machine: an empty writable folder (removed afterwards), the built assets, frozen
/// clocks, a fixed seed, no display and no sound card. Every test and benchmark runs inside one.
class Sandbox {
public:
    static constexpr std::int64_t startTime = 1'750'000'000;

    explicit Sandbox(std::uint64_t seed = 1);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string folder_;
};

}  // namespace dusk
