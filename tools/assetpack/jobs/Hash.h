#pragma once

#include <cstdint>
#include <string_view>

namespace dusk::pack {

/// FNV-1a: the same on every machine, so it also seeds the noise and scatter of an asset from its name.
constexpr std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

/// A small repeatable random sequence (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace dusk::pack
