#pragma once

namespace dusk {

class GameObject;

/// What became of an effect on its target, and so the kind of number or word that floats over it.
enum class HitResult {
    none = 0,
    critical = 1,
    hit = 2,
    miss = 3,
    dodge = 4,
    resist = 5,
    parry = 6,
    absorbed = 7,
    heal = 8,
    stun = 9,
    mana = 10,
    tickResisted = 11,
    tickCritical = 12,
    immune = 13,
    reflect = 15,
};

/// Whoever shows the damage numbers of a battle. The world works without one; the numbers are then dropped.
class DamageNumberSink {
public:
    virtual ~DamageNumberSink() = default;

    /// One number or word over `to`. `from` may be null; neither pointer may be kept.
    virtual void insert(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y) = 0;
    /// Called once per frame while the battle runs.
    virtual void update() = 0;
    /// Called when a stage starts and when its outcome is settled.
    virtual void deleteAll() = 0;
};

}  // namespace dusk
