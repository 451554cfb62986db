#pragma once

#include <vector>

namespace dusk {

struct BaseObject;

/// Stage and background tables are written in data units; these turn them into design pixels.
constexpr float dataUnitX = 2.112f;
constexpr float dataUnitY = 2.0f;

/// The most objects that one count of the tables brings at once, and the most of them that stay alive: far above what
/// any stage uses, and few enough for a battle to hold. The loaders cut a larger count to it, and say so.
constexpr int mostObjectsAtOnce = 200;

/// An object of a group with how many of it appear. A fraction is the chance of one more.
struct ObjectCount {
    const BaseObject* object = nullptr;
    float count = 0;
};

/// A placement: which objects appear in a stage, where and when. Objects that the table got wrong are null.
struct ObjectInfo {
    enum class Kind : char {
        placed = 'a',  ///< `object`, there from the start.
        byRate = 'b',  ///< `object`, about `baseRate` of them every interval.
        group = 'c',   ///< `objectCounts`, every interval.
        wave = 'd',    ///< `objectCounts`, once.
        companion = 'o',
    };

    enum class PositionMode {
        fixed = 1,
        jittered,  ///< Up to 30 pixels to either side.
        random,    ///< Anywhere on the field.
        atSpawn,   ///< For a target: where the object appeared.
    };

    /// One coordinate, in design pixels.
    struct Position {
        PositionMode mode = PositionMode::fixed;
        float value = 0;
    };

    static constexpr int noTrigger = -1;

    Kind kind = Kind::companion;
    int team = 0;
    const BaseObject* object = nullptr;
    std::vector<ObjectCount> objectCounts;
    Position x, y, targetX, targetY;
    float interval = 0;  ///< 0: spawns once.
    float firstDelay = 0;
    float baseRate = 1;
    int maxAlive = 1;
    bool rateFalls = false;
    int extraLevel = 0;
    float lifeFactor = 1;
    float damageFactor = 1;
    int triggerIndex = noTrigger;  ///< The trigger of its stage that it waits for.

    /// Makes it appear near the right end of the field, at any height, and march to the left.
    void enterFromRight(float stageLength);

    /// Draw a coordinate. A random one keeps the prototype's size (by default that of `object`) clear of the edges.
    float getXPos(float stageLength, const BaseObject* prototype = nullptr) const;
    float getYPos(const BaseObject* prototype = nullptr) const;
    float getTargetXPos(float spawnX, float stageLength, const BaseObject* prototype = nullptr) const;
    float getTargetYPos(float spawnY, const BaseObject* prototype = nullptr) const;
};

}  // namespace dusk
