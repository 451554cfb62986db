// Keeps movers of one side from standing on top of each other.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Saturate.h"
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

/// Movers in order of y, chained by narrow strips of x so that each is compared only with its neighbours, however long
/// the field is. The strips are counted from the leftmost mover, and those that lie a multiple of the number of chains
/// apart share a chain, so that the chains follow the movers and not the length of the field: a shared chain only
/// brings movers that lie too far apart along x to be in reach.
class Crowd {
public:
    /// The movers come in the order of the y at which they were listed; they are measured where they stand now, as a
    /// later object of the same step may have moved them since.
    explicit Crowd(const World::SpreadCandidates& movers)
        : movers_(movers), none_(movers.size()), nextInChain_(movers.size()) {
        positions_.reserve(movers.size());
        for (const World::Mover& mover : movers) {
            positions_.push_back(mover.object->position());
            leftmost_ = std::min(leftmost_, positions_.back().x);
        }
        chainMask_ = std::bit_ceil(std::max(movers.size(), fewestChains)) - 1;
        firstInChain_.assign(chainMask_ + 1, none_);
        for (std::size_t i = movers.size(); i-- > 0;) {
            nextInChain_[i] = std::exchange(firstInChain_[chainOf(stripOf(i))], i);
        }
    }

    /// Takes out the mover at `index`, which must be the first one left, and answers the first of the others that is
    /// within its reach; null when it has room.
    GameObject* takeAndFindNeighbour(std::size_t index) {
        const Strip strip = stripOf(index);
        firstInChain_[chainOf(strip)] = nextInChain_[index];

        const float listedY = movers_[index].position.y;
        const FieldPoint position = positions_[index];
        const float reach = movers_[index].object->spreadReach();
        std::size_t found = none_;
        for (const Strip near : {strip - 1, strip, strip + 1}) {
            for (std::size_t i = firstInChain_[chainOf(near)]; i < found; i = nextInChain_[i]) {
                if (movers_[i].position.y - listedY > reach) break;
                if (squaredDistance(position, positions_[i]) < reach * reach) found = i;
            }
        }
        return found == none_ ? nullptr : movers_[found].object;
    }

private:
    /// A strip's number modulo 2^32, which the number of chains divides: neighbouring strips have neighbouring chains
    /// even where the number wraps.
    using Strip = std::uint32_t;

    static constexpr float stripWidth = 4 * longestReach;
    /// Enough for the strips on either side of a mover to have chains of their own.
    static constexpr std::size_t fewestChains = 4;

    /// Movers farther out than an int counts share the last strip, and those at no number the first.
    Strip stripOf(std::size_t index) const {
        return static_cast<Strip>(toInt((positions_[index].x - leftmost_) / stripWidth));
    }
    std::size_t chainOf(Strip strip) const { return strip & chainMask_; }

    const World::SpreadCandidates& movers_;
    std::vector<FieldPoint> positions_;
    float leftmost_ = std::numeric_limits<float>::infinity();
    const std::size_t none_;
    std::vector<std::size_t> nextInChain_;
    std::vector<std::size_t> firstInChain_;
    std::size_t chainMask_ = 0;
};

}  // namespace

void World::setSpreadObject(SpreadCandidates& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Mover& a, const Mover& b) { return a.position.y < b.position.y; });

    Crowd crowd(candidates);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        GameObject* const neighbour = crowd.takeAndFindNeighbour(i);
        if (!neighbour) continue;
        candidates[i].object->spreadPartner = neighbour;
        neighbour->spreadPartner = candidates[i].object;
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
