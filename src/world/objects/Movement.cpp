// Walking, flying, being pushed, and which way an object faces.

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

// Turns walking, pushes, flight and fear into changes of the x, y and z stats, and keeps the
// facing in step with them. move and moveByPosition choose a goal and hand it to stepToward, while
// moveBySpeed and moveByDirection shift the object directly. startMoving switches to the move
// state and interrupts what the object was doing; stand ends that state. Turns pass through
// setDirection, where a turn lock can refuse them. Steps also raise the move condition, which can
// set off skills.
constexpr float pi = std::numbers::pi_v<float>;
/// The room that a walker leaves between itself and what it walks up to.
constexpr float standingGap = 4;
/// How far to either side of straight away an object may flee, in radians.
constexpr float fleeScatter = 0.5235f;

// Two windows spare the callers from normalizing: angles from -pi up to 5 * pi / 2 are sorted
// correctly. 6 lies between 4.71 and 7.85 and points right, 3 lies in neither window and points
// left.
bool pointsRight(float angle) {
    return (angle > -pi / 2 && angle <= pi / 2) || (angle > 3 * pi / 2 && angle <= 5 * pi / 2);
}

// Lies between -pi and pi. Two objects on the same spot give 0, which is to the right.
float angleBetween(const GameObject& from, const GameObject& to) {
    return std::atan2(to.stat(Stat::y) - from.stat(Stat::y), to.stat(Stat::x) - from.stat(Stat::x));
}

float randomAngle() {
    return random::unit() * 2 * pi;
}

/// The spot beside `other`, on the side where `walker` stands.
FieldPoint spotBeside(const GameObject& other, const GameObject& walker) {
    const FieldPoint center = other.position();
    // Sizes of 10 and 6 give a gap of 10 + 6 + 4 = 20.
    const float gap = other.stat(Stat::size) + walker.stat(Stat::size) + standingGap;
    const float distance = walker.getDistance(center.x, center.y);
    // On the same spot there is no side to choose and the division below would be by 0, so the
    // walker's own facing decides.
    if (distance == 0) return {center.x - walker.forward() * gap, center.y, center.z};
    // With a gap of 20 and a walker 80 away, the spot lies 0.25 of the way from the center to the
    // walker.
    return between(center, {walker.stat(Stat::x), walker.stat(Stat::y), center.z}, gap / distance);
}

}  // namespace

// Borrows the object's own z, so that height drops out and the distance is measured along the
// ground.
float GameObject::getDistance(float x, float y) const {
    return getDistance(x, y, stat(Stat::z));
}

float GameObject::getDistance(float x, float y, float z) const {
    return std::sqrt(squaredDistance(position(), {x, y, z}));
}

// A null object is at distance 0, the same answer as for one on the same spot.
float GameObject::getDistance(const GameObject* other) const {
    return other ? std::sqrt(squaredDistance(position(), other->position())) : 0;
}

void GameObject::setDirection(Facing newFacing, float lock) {
    // Asking for the present facing leaves early and so does not prolong a running lock.
    if (newFacing == facing) return;

    const float now = World::get()->gameTime;
    // Being pulled, knocked back or afraid turns the object in spite of the lock.
    if (now < turnLockedUntil_ && !hasAny({Stat::pull, Stat::knockBack, Stat::fear})) return;
    facing = newFacing;
    turnLockedUntil_ = now + lock;
}

void GameObject::faceToward(float x) {
    if (x != stat(Stat::x)) setDirection(x < stat(Stat::x) ? Facing::left : Facing::right);
}

void GameObject::modifyAttackDirection() {
    const GameObject* target = targets.front();
    if (type == GameObjectType::building || !target) return;
    // A skill with backCast is used with the present facing, even if the target is behind.
    if (currentSkill && elementOf(*currentSkill, SkillElement::backCast, *this, target) > 0) return;

    if (target->stat(Stat::x) == stat(Stat::x)) {
        setDirection(homeFacing());
    } else {
        faceToward(target->stat(Stat::x));
    }
}

/// Setting off interrupts whatever the object was doing.
void GameObject::startMoving(bool keepMoveCasting) {
    // Only entering the move state interrupts; while it lasts, further calls change nothing.
    if (inState(GameObjectState::move)) return;
    if (isAlive()) setState(GameObjectState::move);
    resetTargetActivateSkillpList(keepMoveCasting, false);
}

void GameObject::stand() {
    if (isAlive() && !inState(GameObjectState::stand)) setState(GameObjectState::stand);
}

void GameObject::moveBySpeed(float speedX, float speedY) {
    startMoving(false);
    const float before = stat(Stat::x);
    setStat(Stat::x, before + speedX / field::stepsPerSecond);
    setStat(Stat::y, stat(Stat::y) + speedY / field::stepsPerSecond);

    // Measured from the stored position and not from the speed: an object held at the edge of the
    // field has not moved and should not turn.
    const float moved = stat(Stat::x) - before;
    if (std::abs(moved) >= field::epsilon) {
        // A pushed or pulled object looks against its movement: when it is moved to the left, it
        // faces right.
        const bool facesPusher = stat(Stat::knockBack) != 0 || stat(Stat::pull) != 0;
        setDirection((moved < 0) != facesPusher ? Facing::left : Facing::right);
    }
    useObjectConditionSkill(ObjectCondition::move, this, this, 0);
}

// `distance` is the length of this one step, not a speed. Skills that allow casting on the move
// carry on.
void GameObject::moveByDirection(float angle, float distance) {
    startMoving(true);
    moveAngle = angle;
    setDirection(pointsRight(angle) ? Facing::right : Facing::left);
    setStat(Stat::x, stat(Stat::x) + std::cos(angle) * distance);
    setStat(Stat::y, stat(Stat::y) + std::sin(angle) * distance);
    useObjectConditionSkill(ObjectCondition::move, this, this, 0);
}

// Answers true on arrival. As stand() comes first, each step that falls short enters the move
// state anew and interrupts again.
bool GameObject::moveByPosition(float x, float y, float z) {
    stand();
    const bool elsewhere =
        std::abs(x - stat(Stat::x)) >= field::epsilon || std::abs(y - stat(Stat::y)) >= field::epsilon;
    if (!elsewhere) {
        // Having arrived, the object turns home, but not while it is afraid or its last turn is
        // still locked.
        if (!has(Stat::fear) && World::get()->gameTime >= turnLockedUntil_) setDirection(homeFacing());
        return true;
    }

    faceToward(x);
    if (stepToward({x, y, z})) return true;
    startMoving(false);
    return false;
}

bool GameObject::move(GameObject* other, bool rush) {
    FieldPoint goal = isProjectile() ? other->position() : spotBeside(*other, *this);
    // A plain walker stays at its own height; only a rush or a projectile takes on the height of
    // its goal.
    if (!isProjectile() && !rush) goal.z = stat(Stat::z);

    if (getDistance(goal.x, goal.y, goal.z) < field::epsilon) {
        stand();
        faceToward(other->stat(Stat::x));
        return true;
    }
    startMoving(false);
    faceToward(other->stat(Stat::x));
    return stepToward(goal);
}

bool GameObject::stepToward(FieldPoint goal) {
    const float distance = getDistance(goal.x, goal.y, goal.z);
    // Landing exactly on the goal avoids overshooting it, and with a speed that is not negative it
    // also keeps a distance of 0 from the division below.
    if (distance <= stepLength() || has(Stat::spawnAtTarget)) {
        setPosition(goal);
        return true;
    }

    // At a distance of 50, a step of 5 covers 0.1 of the way.
    FieldPoint next = between(position(), goal, stepLength() / distance);
    next.z += stat(Stat::highAngle);
    setPosition(next);
    useObjectConditionSkill(ObjectCondition::move, this, this, 0);
    return false;
}

float GameObject::stepLength() const {
    return stat(Stat::speed) / field::stepsPerSecond;
}

void GameObject::setKnockBackSpeed(const GameObject* source, float speed) {
    // The push leads away from the source: one directly to the left gives angle 0 and puts the
    // whole speed into x.
    const float angle = source ? angleBetween(*source, *this) : randomAngle();
    setStat(Stat::knockBackSpeedX, std::cos(angle) * speed);
    setStat(Stat::knockBackSpeedY, std::sin(angle) * speed);
}

void GameObject::setFearTargetPosition(const GameObject* source, float distance) {
    float angle = 0;
    if (source) {
        // An object that frightens itself has no direction to flee from, so it runs toward its own
        // side: angle pi, to smaller x, for the player's team.
        const float homeward = onPlayerTeam() ? pi : 0;
        angle = (source == this ? homeward : angleBetween(*source, *this)) + random::signedUnit() * fleeScatter;
    } else {
        angle = randomAngle();
    }
    setStat(Stat::fearTargetX, stat(Stat::x) + std::cos(angle) * distance);
    setStat(Stat::fearTargetY, stat(Stat::y) + std::sin(angle) * distance);
}

bool GameObject::checkCanBlockDefense() const {
    if (!isAlive() || hasAny({Stat::stun, Stat::pull, Stat::fear, Stat::knockBack, Stat::sleep, Stat::freeze})) {
        return false;
    }
    // A current skill prevents blocking only while it is being cast or channeled.
    return !currentSkill ||
           (currentSkill->state != ExSkillState::casting && currentSkill->state != ExSkillState::channeling);
}

}  // namespace dusk
