/*
 * Finds the objects that a skill reaches. `World::searchSkillTarget` settles the center and the
 * rules of the request, and `SkillSearch::run` does the rest: it works out the area, gathers
 * candidates from the grid or, against projectiles, from the world's objects, drops those that
 * fail the distance or target tests, and then ranks and limits them. The caller's `out` list goes
 * both ways: its front is read as the main target before the result replaces its contents.
 */
#include "world/space/SkillSearch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/objects/SkillReading.h"

namespace dusk {

namespace {

/// The hero aims at what is straight ahead: sideways and backward distances count five times.
constexpr float offAimWeight = 25;
/// Monsters take a building for nearer than it is.
constexpr float buildingWeight = 0.3f;
/// Among equally hurt allies a healer picks itself.
constexpr float selfWeight = 0.99f;

// A rank that lists no searches is ordered by the defaults of `Search`. Searches after the first
// are not used here.
BaseSkillRank::Search firstSearch(const BaseSkillRank& rank) {
    return rank.targetSearches.empty() ? BaseSkillRank::Search{} : rank.targetSearches.front();
}

}  // namespace

void World::searchSkillTarget(GameObject* caster, GameObject* center, const ExBaseSkill* skill, ObjectList& out,
                              bool useCheckRange, const ObjectList* excluded, bool chain, bool keepCenter) {
    // A skill aimed at its own caster skips the range, exclusion and target checks.
    if (skill->rank.targetType == TargetType::me) return out.assign({caster});

    // Must be read before `out` is reassigned. It also serves as the target that the skill's
    // elements are evaluated against.
    GameObject* mainTarget = out.front();
    const bool aroundKeptCenter = keepCenter && mainTarget && skill->rank.rangeType == Range::singleRange;
    // The kept target takes the place of whatever center the caller passed, so the splash spreads
    // from it.
    if (aroundKeptCenter) center = mainTarget;
    // With no center to keep, the request comes from an AI that is choosing a skill.
    const bool npcRules = keepCenter && !mainTarget && !caster->isProjectile();

    const SkillSearch search{*caster, center ? *center : *caster, *skill,  mainTarget, excluded, useCheckRange,
                             chain,   aroundKeptCenter,           npcRules};
    out.assign(search.run());
}

std::vector<GameObject*> SkillSearch::run() const {
    const std::optional<Area> reached = area();
    if (!reached) return {};

    const bool againstProjectiles = skill.rank.objectTypes.firstOnly() == GameObjectType::projectile;
    std::vector<GameObject*> found = againstProjectiles ? incomingProjectiles() : getSkillObjectVectorWithIdx(*reached);

    // Projectiles have no minimum range, and a negative one counts as zero, since squaring it
    // would otherwise turn it into a real limit.
    const float minRange = caster.isProjectile() ? 0 : std::max(element(SkillElement::minRange), 0.f);
    std::erase_if(found, [&](const GameObject* object) {
        const float distance = squaredDistance(reached->origin, object->position());
        // Written as a negated comparison so that a distance that is not a number is dropped too.
        // `accepts` runs last, only for objects within the distance limits.
        return !(distance <= reached->reach * reached->reach) || distance < minRange * minRange || !accepts(*object);
    });
    // With `disorder` the objects keep the order in which they were gathered, and `limit` is not
    // applied.
    return firstSearch(skill.rank).order == TargetSearch::disorder ? found : best(found, reached->origin);
}

float SkillSearch::element(SkillElement::Type element) const {
    return elementOf(skill, element, caster, mainTarget);
}

float SkillSearch::baseLength() const {
    if (caster.isProjectile()) {
        // A projectile's `range` stat is used as it stands, while the chain range is scaled by
        // `rangeUnit`.
        return chain ? element(SkillElement::chainRange) * field::rangeUnit : caster.stat(Stat::range);
    }
    const float checkRange = useCheckRange ? element(SkillElement::checkRange) : 0;
    // A check range of zero or less falls back to the normal range: with range 3, a check range of
    // 5 gives 5 units and one of 0 gives 3.
    return (checkRange > 0 ? checkRange : element(SkillElement::range)) * field::rangeUnit;
}

std::optional<SkillSearch::Area> SkillSearch::area() const {
    // A modifier of 0.2 stretches a length of 300 to 360. It applies to `single` and to the first
    // reach of `singleRange`, not to the splash around a kept center.
    const float singleFactor = 1 + caster.stat(Stat::rangeModSingle);
    switch (skill.rank.rangeType) {
        case Range::single: return Area{caster.position(), baseLength() * singleFactor + caster.stat(Stat::size)};
        case Range::singleRange: {
            const float length =
                aroundKeptCenter ? element(SkillElement::singleRangeSize) : baseLength() * singleFactor;
            // The center's size is added, so the reach is measured from its edge rather than its
            // middle.
            return Area{center.position(), length + center.stat(Stat::size)};
        }
        case Range::targetRange: return Area{center.position(), baseLength() + center.stat(Stat::size)};
        case Range::positionRange: {
            if (caster.isProjectile()) {
                logInfo("프로젝타일이 positionRange 타입을 가지지는 않는다");
                return std::nullopt;
            }
            FieldPoint ahead = caster.position();
            // The area lies a full range ahead of the caster, on the side it faces. Its radius
            // comes from the check range or `positionSize`, with no body size added.
            ahead.x += caster.forward() * element(SkillElement::range) * field::rangeUnit;
            const float checkRange = useCheckRange ? element(SkillElement::checkRange) : 0;
            return Area{ahead, (checkRange > 0 ? checkRange : element(SkillElement::positionSize)) * field::rangeUnit};
        }
        case Range::position:
            // Only a projectile searches with `position`, and it does so around itself like the
            // default case; for other casters `run` returns nothing.
            if (!caster.isProjectile()) return std::nullopt;
            [[fallthrough]];
        default: return Area{caster.position(), baseLength() + caster.stat(Stat::size)};
    }
}

// Collects the objects within reach by ring, nearest cells first, and by id within a cell. `best`
// keeps this order among equal keys, so changing it would change which targets are chosen.
std::vector<GameObject*> SkillSearch::getSkillObjectVectorWithIdx(const Area& area) const {
    // A layer is half as thick as a row is deep, so a short reach spans more layers than rows.
    const int layerRings = std::min(ObjectGrid::ringsWithin(2 * area.reach), ObjectGrid::layers - 1);
    // The rings grow equally in all directions, so the larger need decides. A reach of 40 needs 1
    // ring on the ground but 2 for the layers, because doubling it gives 80 / 60 + 1. Four rings
    // already cover every layer, hence the cap.
    const int rings = std::max(ObjectGrid::ringsWithin(area.reach), layerRings);

    // What the grid keeps of each object is enough to leave out those beyond the reach, which `run` would.
    std::vector<GameObject*> found;
    const ObjectGrid& grid = World::get()->grid;
    const float reachSquared = area.reach * area.reach;
    const auto inReach = [&](const GridEntry& entry) {
        return squaredDistance(area.origin, entry.position) <= reachSquared;
    };
    // Kept outside the callback so that its memory is reused from cell to cell.
    std::vector<const GridEntry*> farEnd;
    grid.visitRings(grid.cellAt(area.origin.x, area.origin.y, area.origin.z), rings, [&](int, const auto& cell) {
        if (cell.isSingle()) {
            for (const GridEntry& entry : cell.single()) {
                if (inReach(entry)) found.push_back(entry.object);
            }
            return true;
        }
        farEnd.clear();
        // The magnitude is needed because a negative reach would give an empty span here, although
        // `inReach` squares it and ignores the sign.
        cell.forEachNear(area.origin.x, std::abs(area.reach), [&](const GridEntry& entry) {
            if (inReach(entry)) farEnd.push_back(&entry);
        });
        // `forEachNear` goes column by column, so the ids are put back in order to match what a
        // cell in a single column yields.
        std::sort(farEnd.begin(), farEnd.end(), [](const GridEntry* a, const GridEntry* b) { return a->id < b->id; });
        for (const GridEntry* entry : farEnd) found.push_back(entry->object);
        return true;
    });
    return found;
}

// Finds living projectiles whose first target is the caster, provided they have ground type 0 and
// a `single` range. It looks through the whole world; `run` applies the reach afterwards.
std::vector<GameObject*> SkillSearch::incomingProjectiles() const {
    std::vector<GameObject*> found;
    for (auto& [id, object] : World::get()->objects) {
        if (!object.isProjectile() || !object.isAlive() || object.targets.front() != &caster) continue;
        if (object.stat(Stat::groundType) == 0 && object.rangeType() == Range::single) found.push_back(&object);
    }
    return found;
}

bool SkillSearch::accepts(const GameObject& object) const {
    if (!caster.checkSkillTarget(&skill, &object, &center, true, npcRules)) return false;
    if (excluded && excluded->contains(&object)) return false;
    // Tests the type that the object appears to have, as `prefers` does, whereas `sortingDistance`
    // goes by its real type.
    return skill.rank.objectTypes.accepts(object.apparentType());
}

// For any other AI type this is false for every object, so the sort key alone decides.
bool SkillSearch::prefers(const GameObject& object) const {
    if (caster.aiType() == AIType::heroFirst) return object.apparentType() == GameObjectType::hero;
    return caster.aiType() == AIType::buildingFirst && object.apparentType() == GameObjectType::building;
}

float SkillSearch::sortingDistance(const GameObject& object, FieldPoint origin) const {
    const FieldPoint position = object.position();
    if (!caster.isHero()) {
        // The weight acts on the squared distance: a building 100 away counts 3000 and comes
        // before a unit 60 away with 3600.
        return squaredDistance(origin, position) * (object.type == GameObjectType::building ? buildingWeight : 1);
    }
    const float dx = position.x - origin.x;
    const float dy = position.y - origin.y;
    const float dz = position.z - origin.z;
    const bool ahead = position.x > caster.stat(Stat::x);
    // The factor 25 is five squared. With the origin at the hero, a target 100 ahead scores 10000
    // and one 30 behind scores 22500, so the one ahead wins. Ahead means a larger x than the
    // caster's; height is not weighted.
    return dx * dx * (ahead ? 1 : offAimWeight) + dy * dy * offAimWeight + dz * dz;
}

/// None for an object that the ordering leaves out.
std::optional<float> SkillSearch::sortKey(const GameObject& object, FieldPoint origin) const {
    const BaseSkillRank::Search search = firstSearch(skill.rank);
    // Random keys shuffle the candidates, so the limit then takes a random pick, though preferred
    // objects still come first.
    if (search.order == TargetSearch::random) return random::unit();

    switch (search.type) {
        case TargetSearch::distance: return sortingDistance(object, origin);
        case TargetSearch::lifeRate:
            // Objects at full life are left out entirely, not just ranked last, unless the order
            // is descending.
            if (object.stat(Stat::lifeRate) == 1 && search.order != TargetSearch::descending) return std::nullopt;
            // At a life rate of 0.5 the caster counts as 0.495 and so sorts ahead of an ally at
            // 0.5.
            return object.stat(Stat::lifeRate) * (&object == &caster ? selfWeight : 1);
        case TargetSearch::effect: {
            std::vector<ExSkillEffect*> instances;
            object.getCondExSkillEffectVector(instances, &caster, search.effect, nullptr);
            // No such effect counts as no time left, so an ascending order puts these objects
            // before those whose effect is still running.
            if (instances.empty()) return 0.f;
            // Only the first instance counts, with the time left until the later of its two ends.
            return std::max(instances.front()->endTime, instances.front()->tickEnd) - World::get()->gameTime;
        }
        default: return 0.f;
    }
}

std::vector<GameObject*> SkillSearch::best(const std::vector<GameObject*>& found, FieldPoint origin) const {
    std::vector<Ranked> ranked;
    ranked.reserve(found.size());
    for (GameObject* object : found) {
        if (const auto key = sortKey(*object, origin)) ranked.push_back({prefers(*object), *key, object});
    }

    const bool descending = firstSearch(skill.rank).order == TargetSearch::descending;
    // The sort is stable, so reversing first makes equal keys come out in reverse order of
    // gathering: A and B with the same key give B, A when descending and A, B otherwise.
    if (descending) std::reverse(ranked.begin(), ranked.end());
    std::stable_sort(ranked.begin(), ranked.end(), [descending](const Ranked& a, const Ranked& b) {
        // Preference outranks the key in both directions, so a preferred object comes before a
        // nearer one that is not.
        if (a.preferred != b.preferred) return a.preferred;
        return descending ? b.key < a.key : a.key < b.key;
    });

    std::vector<GameObject*> chosen;
    // A limit of zero or below chooses nothing, because the loop never starts.
    const int count = std::min(limit(), static_cast<int>(ranked.size()));
    for (int i = 0; i < count; ++i) chosen.push_back(ranked[i].object);
    return chosen;
}

int SkillSearch::limit() const {
    // The splash has its own count. Otherwise a projectile goes by its own `targetNum` stat, and
    // other casters by the skill's element.
    if (aroundKeptCenter) return toInt(element(SkillElement::singleRangeNum));
    return toInt(caster.isProjectile() ? caster.stat(Stat::targetNum) : element(SkillElement::targetNum));
}

}  // namespace dusk
