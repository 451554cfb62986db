#pragma once

#include "data/stats/Stat.h"
#include "world/DamageNumberSink.h"

/// The groups of stats and results that the rules of effects tell apart.
namespace dusk {

/// Whether a result means that the effect takes hold.
constexpr bool landed(HitResult result) {
    return result == HitResult::hit || result == HitResult::critical || result == HitResult::tickCritical;
}

constexpr bool isDamage(Stat::Att att) {
    return att == Stat::takenDamage || att == Stat::lifeDrain;
}

/// What takes an object's will or legs away, and is what magic immunity protects from.
constexpr bool isHardControl(Stat::Att att) {
    switch (att) {
        case Stat::pull:
        case Stat::knockBack:
        case Stat::freeze:
        case Stat::stun:
        case Stat::fear:
        case Stat::sleep:
        case Stat::confuse:
        case Stat::silence:
        case Stat::team:
        case Stat::speedMod: return true;
        default: return false;
    }
}

constexpr bool reachesCorpses(Stat::Att att) {
    return att == Stat::pull || att == Stat::knockBack || att == Stat::deleteObject || att == Stat::resurrect;
}

/// The stat that, together with `harmfulReduce`, shortens effects on `att`; `none` when nothing shortens them.
constexpr Stat::Att durationReducer(Stat::Att att) {
    switch (att) {
        case Stat::knockBack: return Stat::knockBackReduce;
        case Stat::freeze: return Stat::freezeReduce;
        case Stat::stun: return Stat::stunReduce;
        case Stat::fear: return Stat::fearReduce;
        case Stat::berserker: return Stat::berserkerReduce;
        case Stat::sleep: return Stat::sleepReduce;
        case Stat::confuse: return Stat::confuseReduce;
        case Stat::silence: return Stat::silenceReduce;
        default: return Stat::none;
    }
}

}  // namespace dusk
