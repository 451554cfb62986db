// Keeps movers of one side from standing on top of each other.

#include <algorithm>
#include <cmath>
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
/// the field is.
class Crowd {
public:
    /// The movers come in the order of the y at which they were listed; they are measured where they stand now, as a
    /// later object of the same step may have moved them since.
    explicit Crowd(const World::SpreadCandidates& movers)
        : movers_(movers), none_(movers.size()), nextInStrip_(movers.size()) {
        positions_.reserve(movers.size());
        float farthest = 0;
        for (const World::Mover& mover : movers) {
            positions_.push_back(mover.object->position());
            farthest = std::max(farthest, positions_.back().x);
        }
        stripCount_ = std::clamp(toInt(farthest / stripWidth) + spareStrips, spareStrips + 1, maxStrips);
        firstInStrip_.assign(static_cast<std::size_t>(stripCount_), none_);
        for (std::size_t i = movers.size(); i-- > 0;) nextInStrip_[i] = std::exchange(firstInStrip_[stripOf(i)], i);
    }

    /// Takes out the mover at `index`, which must be the first one left, and answers the first of the others that is
    /// within its reach; null when it has room.
    GameObject* takeAndFindNeighbour(std::size_t index) {
        const int strip = stripOf(index);
        firstInStrip_[strip] = nextInStrip_[index];

        const float listedY = movers_[index].position.y;
        const FieldPoint position = positions_[index];
        const float reach = movers_[index].object->spreadReach();
        std::size_t found = none_;
        for (int near = strip - 1; near <= strip + 1; ++near) {
            for (std::size_t i = firstInStrip_[near]; i < found; i = nextInStrip_[i]) {
                if (movers_[i].position.y - listedY > reach) break;
                if (squaredDistance(position, positions_[i]) < reach * reach) found = i;
            }
        }
        return found == none_ ? nullptr : movers_[found].object;
    }

private:
    static constexpr float stripWidth = 4 * longestReach;
    /// An empty strip at either end, so that every mover has one on either side, and the one that the farthest
    /// mover is in.
    static constexpr int spareStrips = 3;
    /// Enough for a field far longer than any stage; beyond it, movers share the last strip.
    static constexpr int maxStrips = 1 << 16;

    int stripOf(std::size_t index) const {
        return std::clamp(toInt(positions_[index].x / stripWidth), 1, stripCount_ - 2);
    }

    const World::SpreadCandidates& movers_;
    std::vector<FieldPoint> positions_;
    const std::size_t none_;
    std::vector<std::size_t> nextInStrip_;
    std::vector<std::size_t> firstInStrip_;
    int stripCount_ = 0;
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
