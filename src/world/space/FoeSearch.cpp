// Which foe a computer-controlled object goes for.

#include <cmath>
#include <limits>

#include "world/World.h"

namespace dusk {

namespace {

/// A sight range from here on means "sees the whole stage".
constexpr float unlimitedSight = 99998;
/// The search ends once this many cells have yielded a candidate.
constexpr int productiveCells = 2;

/// Whom a seeker would fight at all.
class FoeFilter {
public:
    FoeFilter(const GameObject& seeker, const GameObject* hero)
        : seeker_(seeker),
          team_(seeker.stat(Stat::team)),
          fightsEveryone_(seeker.isFrenzied()),
          seesHidden_(seeker.stat(Stat::canSeeHide) != 0) {
        if (seeker.aiType() == AIType::heroOnly && hero && !hero->isDead()) onlyType_ = GameObjectType::hero;
        if (seeker.aiType() == AIType::buildingOnly) onlyType_ = GameObjectType::building;
    }

    bool accepts(const GameObject& other) const {
        if (fightsEveryone_ ? &other == &seeker_ : other.stat(Stat::team) == team_) return false;
        if (!other.isAlive() || (onlyType_ && other.apparentType() != onlyType_)) return false;
        return seeker_.canNotice(other);
    }

    /// The same test, on what the grid keeps of an object.
    bool accepts(const GridEntry& other) const {
        if (fightsEveryone_ ? other.object == &seeker_ : other.team == team_) return false;
        if (other.gone) return false;
        if (onlyType_ && apparentType(other) != onlyType_) return false;
        return !other.unnoticed && (!other.hidden || seesHidden_);
    }

private:
    static GameObjectType::Type apparentType(const GridEntry& other) {
        return other.type() == GameObjectType::illusion ? other.object->apparentType() : other.type();
    }

    const GameObject& seeker_;
    float team_;
    bool fightsEveryone_;
    bool seesHidden_;
    GameObjectType::Type onlyType_{};
};

bool canReachHeight(GameObject& seeker, float otherFly) {
    const float gap = std::abs(seeker.stat(Stat::fly) - otherFly);
    return gap == 0 || gap <= seeker.getMaxSkillRange();
}

bool prefers(const GameObject& seeker, GameObjectType::Type otherType, const GameObject* other) {
    const AIType::Type ai = seeker.aiType();
    if (otherType == GameObjectType::building) return ai == AIType::heroFirst || ai == AIType::buildingFirst;
    return ai == AIType::heroFirst && other->isHero();
}

struct Nearest {
    GameObject* object = nullptr;
    float squaredDistance = std::numeric_limits<float>::infinity();
    int id = 0;

    /// Of two at the same distance, the one that the search met first: the lower id within a cell.
    void offer(const GridEntry& other, float distance) {
        if (distance < squaredDistance || (distance == squaredDistance && object && other.id < id)) {
            *this = {other.object, distance, other.id};
        }
    }
    /// A later cell wins only with a nearer object.
    void takeNearer(const Nearest& later) {
        if (later.squaredDistance < squaredDistance) *this = later;
    }
};

/// The nearest foe in sight of each kind, among the candidates of the grid search: what the search would list, and
/// then the seeker would pick from the list, without listing the far end of a long stage.
class SightSearch {
public:
    SightSearch(GameObject& seeker, const GameObject* hero, float sight)
        : seeker_(seeker), filter_(seeker, hero), position_(seeker.position()), sight_(sight) {}

    /// Like `World::getDistanceObjectVectorWithIdx`, the search ends after the second cell with a candidate.
    bool visit(const ObjectGrid::SearchCell& cell) {
        Nearest preferred;
        Nearest ordinary;
        const auto consider = [&](const GridEntry& other) {
            if (!isCandidate(other)) return false;
            const float distance = squaredDistance(position_, other.position);
            const float limit = sight_ + other.size;
            if (distance <= limit * limit) {
                (prefers(seeker_, other.type(), other.object) ? preferred : ordinary).offer(other, distance);
            }
            return true;
        };

        bool productive = false;
        if (cell.isSingle()) {
            for (const GridEntry& other : cell.single()) productive |= consider(other);
        } else {
            // Only what lies within sight and a size can be picked; the rest only tells whether the cell counts.
            const float reach = std::abs(sight_) + cell.largestSize();
            cell.forEachNear(position_.x, reach, [&](const GridEntry& other) { productive |= consider(other); });
            if (!productive)
                productive = cell.any(position_.x, reach, [&](const GridEntry& e) { return isCandidate(e); });
        }
        preferred_.takeNearer(preferred);
        ordinary_.takeNearer(ordinary);
        if (productive) ++productive_;
        return productive_ < productiveCells;
    }

    GameObject* found() const { return preferred_.object ? preferred_.object : ordinary_.object; }

private:
    bool isCandidate(const GridEntry& other) const {
        return filter_.accepts(other) && canReachHeight(seeker_, other.fly);
    }

    GameObject& seeker_;
    FoeFilter filter_;
    FieldPoint position_;
    float sight_;
    Nearest preferred_;
    Nearest ordinary_;
    int productive_ = 0;
};

}  // namespace

void World::getDistanceObjectVectorWithIdx(GameObject* seeker, float range, std::vector<Candidate>& out) {
    const FoeFilter filter(*seeker, hero);

    if (range >= unlimitedSight) {
        for (auto& [id, other] : objects) {
            if (other.isProjectile() || !filter.accepts(other)) continue;
            const bool bothFly = seeker->stat(Stat::fly) != 0 && other.stat(Stat::fly) != 0;
            if (!bothFly || canReachHeight(*seeker, other.stat(Stat::fly))) out.push_back({0, &other});
        }
        return;
    }

    int productive = 0;
    grid.visitRings(seeker->gridCell, ObjectGrid::ringsWithin(range) + 1, [&](int ring, const auto& cell) {
        const std::size_t before = out.size();
        cell.forEach([&](const GridEntry& other) {
            if (filter.accepts(other) && canReachHeight(*seeker, other.fly)) out.push_back({ring, other.object});
        });
        if (out.size() > before) ++productive;
        return productive < productiveCells;
    });
}

void World::searchTarget(GameObject* seeker, ObjectList* out) {
    const float sight = seeker->stat(Stat::sightRange) + seeker->stat(Stat::size);
    ObjectList& found = out ? *out : seeker->targets;

    if (!(sight >= unlimitedSight)) {
        SightSearch search(*seeker, hero, sight);
        grid.visitRings(seeker->gridCell, ObjectGrid::ringsWithin(sight) + 1,
                        [&search](int, const auto& cell) { return search.visit(cell); });
        found.clear();
        found.push_back(search.found());
        return;
    }

    std::vector<Candidate> candidates;
    getDistanceObjectVectorWithIdx(seeker, sight, candidates);
    Nearest preferred;
    Nearest ordinary;
    for (const auto& [ring, other] : candidates) {
        const float distance = squaredDistance(seeker->position(), other->position());
        const float limit = sight + other->stat(Stat::size);
        Nearest& nearest = prefers(*seeker, other->type, other) ? preferred : ordinary;
        if (distance <= limit * limit && distance < nearest.squaredDistance) nearest = {other, distance, other->id};
    }
    found.clear();
    found.push_back(preferred.object ? preferred.object : ordinary.object);
}

}  // namespace dusk
