/*
 * Creates an identifier from the wall clock, stores it under one key and caches it in memory.
 * getUUID drives this: it fills an empty store first, then copies the stored text unless a long
 * enough one is already cached.
 */
#include "state/PlayerInfo.h"

#include <fmt/core.h>

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "framework/settings/JsonStorage.h"

namespace dusk {
namespace {

constexpr const char* uuidKey = "UUID";
constexpr std::size_t shortestUuid = 12;
constexpr std::size_t longestUuid = 37;

constexpr std::uint64_t microsecondsPerSecond = 1'000'000;
constexpr std::uint64_t ticksPerMicrosecond = 10;
/// From 15 October 1582, when UUID time begins, to the Unix epoch.
constexpr std::uint64_t ticksBeforeUnix = 0x01B21DD213814000;
constexpr unsigned version1 = 0x1000;
constexpr unsigned variantBits = 0x8000;
constexpr unsigned multicastBit = 1;
constexpr int nodeBytes = 6;

/// One step of a linear congruential generator; answers the upper half of its new state.
unsigned step(std::uint32_t& state) {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
    state = state * 214013 + 2531011;
    return state >> 16;
}

std::string M_Create_UUID() {
    const auto microseconds = static_cast<std::uint64_t>(clocks::wallMicroseconds());
    const std::uint64_t ticks = microseconds * ticksPerMicrosecond + ticksBeforeUnix;
    // Whole seconds, so two identifiers made within one second share their last two groups and
    // differ only in the tick fields.
    const auto seed = static_cast<std::uint32_t>(microseconds / microsecondsPerSecond);

    std::uint32_t state = seed;
    // Keeps 14 bits and sets the top one, giving 8000 to BFFF. For a seed of 0 the first step
    // yields 38, hex 26, and the group is 8026.
    const unsigned clockSequence = (step(state) & 0x3FFF) | variantBits;
    std::string text = fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-", ticks & 0xFFFFFFFF, (ticks >> 32) & 0xFFFF,
                                   ((ticks >> 48) & 0x0FFF) | version1, clockSequence);

    // Restarting from the seed repeats the first step, so the first node byte is the low byte of
    // the clock sequence with its lowest bit set: 27 after 8026.
    state = seed;
    for (int i = 0; i < nodeBytes; ++i)
        text += fmt::format("{:02X}", (step(state) & 0xFF) | (i == 0 ? multicastBit : 0));
    return text;
}

}  // namespace

PlayerInfo* PlayerInfo::getInstance() {
    static Immortal<PlayerInfo> info;
    return info.get();
}

const std::string& PlayerInfo::getUUID() {
    JsonStorage* store = JsonStorage::getInstance();
    if (store->getString(uuidKey).empty()) createUUID();
    // A generated text has 36 characters and fits the limit of 37 whole. A stored text under 12
    // characters is read afresh on every call, because it never counts as cached.
    if (uuid_.size() < shortestUuid) uuid_ = store->getString(uuidKey).substr(0, longestUuid);
    return uuid_;
}

void PlayerInfo::createUUID() {
    // Leaves uuid_ alone, so an identifier already cached is still the one getUUID returns.
    JsonStorage::getInstance()->setString(uuidKey, M_Create_UUID());
}

}  // namespace dusk
