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
        if (other.state == dead || other.state == finished) return false;
        if (onlyType_ && apparentType(other) != onlyType_) return false;
        return !other.unnoticed && (!other.hidden || seesHidden_);
    }

private:
    static constexpr auto dead = static_cast<float>(GameObjectState::dead);
    static constexpr auto finished = static_cast<float>(GameObjectState::finished);

    static GameObjectType::Type apparentType(const GridEntry& other) {
        return other.type == GameObjectType::illusion ? other.object->apparentType() : other.type;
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

bool prefers(const GameObject& seeker, const GameObject& other) {
    const AIType::Type ai = seeker.aiType();
    if (other.type == GameObjectType::building) return ai == AIType::heroFirst || ai == AIType::buildingFirst;
    return ai == AIType::heroFirst && other.isHero();
}

struct Nearest {
    GameObject* object = nullptr;
    float squaredDistance = std::numeric_limits<float>::infinity();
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
    grid.visitRings(seeker->gridCell, ObjectGrid::ringsWithin(range) + 1, [&](int ring, const auto& occupants) {
        const std::size_t before = out.size();
        for (const GridEntry& other : occupants) {
            if (filter.accepts(other) && canReachHeight(*seeker, other.fly)) out.push_back({ring, other.object});
        }
        if (out.size() > before) ++productive;
        return productive < productiveCells;
    });
}

void World::searchTarget(GameObject* seeker, ObjectList* out) {
    const float sight = seeker->stat(Stat::sightRange) + seeker->stat(Stat::size);
    std::vector<Candidate> candidates;
    getDistanceObjectVectorWithIdx(seeker, sight, candidates);

    Nearest preferred;
    Nearest ordinary;
    for (const auto& [ring, other] : candidates) {
        const float distance = squaredDistance(seeker->position(), other->position());
        const float limit = sight + other->stat(Stat::size);
        Nearest& nearest = prefers(*seeker, *other) ? preferred : ordinary;
        if (distance <= limit * limit && distance < nearest.squaredDistance) nearest = {other, distance};
    }

    ObjectList& found = out ? *out : seeker->targets;
    found.clear();
    found.push_back(preferred.object ? preferred.object : ordinary.object);
}

}  // namespace dusk
