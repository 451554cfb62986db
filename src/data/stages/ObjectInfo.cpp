/*
 * Turns the position modes of a placement into coordinates. The getters hand the bounds of their
 * axis to one drawing function; those for targets first settle the mode that copies the spawn
 * point, so a caller needs the spawn position before the target.
 */
#include "data/stages/ObjectInfo.h"

#include "data/objects/BaseObject.h"
#include "engine/core/Random.h"

namespace dusk {
namespace {

using Mode = ObjectInfo::PositionMode;

constexpr float jitter = 30;
constexpr float groundBottom = 236;
constexpr float groundHeight = 364;
constexpr float entryMargin = 84.48f;
constexpr float marchGoalX = 422.4f;

/// `start` and `extent` describe the field along the position's axis.
float draw(ObjectInfo::Position position, float start, float extent, const BaseObject* object) {
    if (position.mode == Mode::jittered) return position.value + random::unit() * 2 * jitter - jitter;
    if (position.mode != Mode::random) return position.value;

    // Without an object the size is 0 and the whole extent is open. With size 20, y falls between
    // 236 + 20 = 256 and 236 + 364 - 20 = 580.
    const float size = object ? object->getStatValue(Stat::size) : 0;
    return size + random::unit() * (extent - 2 * size) + start;
}

}  // namespace

void ObjectInfo::enterFromRight(float stageLength) {
    x = {Mode::fixed, stageLength - entryMargin};
    y = {Mode::random};
    targetX = {Mode::jittered, marchGoalX};
    targetY = {Mode::atSpawn};
}

float ObjectInfo::getXPos(float stageLength, const BaseObject* prototype) const {
    return draw(x, 0, stageLength, prototype ? prototype : object);
}

float ObjectInfo::getYPos(const BaseObject* prototype) const {
    return draw(y, groundBottom, groundHeight, prototype ? prototype : object);
}

float ObjectInfo::getTargetXPos(float spawnX, float stageLength, const BaseObject* prototype) const {
    // draw() has no case for this mode and would return `value`, which enterFromRight() leaves at
    // 0.
    if (targetX.mode == Mode::atSpawn) return spawnX;
    return draw(targetX, 0, stageLength, prototype ? prototype : object);
}

float ObjectInfo::getTargetYPos(float spawnY, const BaseObject* prototype) const {
    if (targetY.mode == Mode::atSpawn) return spawnY;
    return draw(targetY, groundBottom, groundHeight, prototype ? prototype : object);
}

}  // namespace dusk
