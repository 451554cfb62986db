// Keeps movers of one side from standing on top of each other.

#include <algorithm>
#include <cmath>

#include "world/World.h"

namespace dusk {

namespace {

constexpr float reachPerSize = 1.1f;
constexpr float longestReach = 14.3f;
constexpr float nudgeX = 0.125f;
constexpr float nudgeY = 0.5f;

void nudge(GameObject& object, float dx, float dy) {
    object.setStat(Stat::y, object.stat(Stat::y) + dy);
    object.setStat(Stat::x, object.stat(Stat::x) + dx);
}

/// Without this an object that has arrived would walk straight back into the crowd.
void settleHere(GameObject& object) {
    if (!object.moving) return;
    object.setStat(Stat::targetX, object.stat(Stat::x));
    object.setStat(Stat::targetY, object.stat(Stat::y));
}

}  // namespace

void World::setSpreadObject(SpreadCandidates& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Mover& a, const Mover& b) { return a.position.y < b.position.y; });

    for (auto mover = candidates.begin(); mover != candidates.end(); ++mover) {
        const float reach = mover->object->spreadReach();
        for (auto next = mover + 1; next != candidates.end(); ++next) {
            if (next->position.y - mover->position.y > reach) break;
            if (squaredDistance(mover->position, next->position) >= reach * reach) continue;

            mover->object->spreadPartner = next->object;
            next->object->spreadPartner = mover->object;
            break;
        }
    }
}

bool GameObject::canSpread() const {
    if (isProjectile() || type == GameObjectType::building || spreadPartner || !isAlive() || isHero()) return false;
    return !hasAny({Stat::fear, Stat::sleep, Stat::freeze, Stat::hide, Stat::stun}) && has(Stat::speed);
}

float GameObject::spreadReach() const {
    return std::min(stat(Stat::size) * stat(Stat::spreadMod) * reachPerSize, longestReach);
}

void GameObject::spreadObject() {
    if (spreadPartner) calcDistanceAndSplit(spreadPartner);
}

bool GameObject::calcDistanceAndSplit(GameObject* other) {
    if (getDistance(other) >= spreadReach()) {
        if (other->spreadPartner == this) other->spreadPartner = nullptr;
        spreadPartner = nullptr;
        return false;
    }

    const float dx = (other->stat(Stat::x) <= stat(Stat::x) ? nudgeX : -nudgeX) * stat(Stat::spreadMod);
    const float dy = other->stat(Stat::y) <= stat(Stat::y) ? nudgeY : -nudgeY;
    spreadPartner = other;
    nudge(*this, dx, dy);
    settleHere(*this);

    if (!other->spreadPartner) other->spreadPartner = this;
    if (other->spreadPartner == this) {
        nudge(*other, -dx, -dy);
        settleHere(*other);
    }
    return true;
}

}  // namespace dusk
