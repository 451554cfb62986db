// The object store: objects entering, stepping and leaving.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/effects/ExSkillEffect.h"
#include "world/stage/Stage.h"

namespace dusk {

GameObject& World::placeObject(int level, float x, float y, int team, float scale, const BaseObject* prototype,
                               float targetX, float targetY) {
    // The prototype is dereferenced unchecked and must not be null; the object is already in the
    // store, the turn order and the grid when it is initialised.
    GameObject& object = addObject(*prototype);
    object.initPlaced({level, x, y, team, scale}, targetX, targetY);
    return object;
}

GameObject& World::createObject(int level, float x, float y, int team, float scale, const BaseObject* prototype,
                                GameObject* caster, GameObject* target, ExBaseSkill* skill, float angle) {
    GameObject& object = addObject(*prototype);
    object.initCreated({level, x, y, team, scale}, caster, target, skill, angle);
    return object;
}

GameObject& World::addObject(const BaseObject& prototype) {
    const int id = getObjectIdx();
    // A map never moves its elements, so the pointers kept by the turn order and the grid hold
    // until this object is erased.
    GameObject& object = objects.try_emplace(id, id, prototype).first->second;
    turns_.join(id, object);
    setObjectGrid(&object);
    return object;
}

int World::getObjectIdx() {
    // With no id free, the ids in use are exactly 0 to size - 1. After objects 0, 1 and 2, erasing
    // 1 gives the next object id 1 and the one after it id 3. Each id must go into the store
    // before another is asked for.
    if (freeIds.empty()) return static_cast<int>(objects.size());

    const int id = freeIds.back();
    freeIds.pop_back();
    return id;
}

void World::countSpawn(GameObject& object) {
    if (!object.isCountedFoe()) return;
    object.spawnedFoe_ = true;
    ++foeAlive;
}

void World::updateAndSpreadGameObject() {
    SpreadCandidates playerSide;
    SpreadCandidates foeSide;
    bool erased = false;
    // Done before the walk, so that a projectile that is due by now takes its turn in this very
    // step.
    turns_.wake(gameTime);
    // Objects that are made on the way step too, if their id is still ahead.
    for (int id = turns_.next(0); id != TurnOrder::none; id = turns_.next(id + 1)) {
        GameObject* object = turns_.at(id);
        if (!object->update()) {
            // The object is gone after this, and the walk goes on by id alone. A later object's
            // turn may reuse the id, which then lies behind the walk and waits for the next step.
            eraseObject(objects.find(id));
            erased = true;
        } else if (object->isProjectile() && object->isFinished()) {
            // Nothing is left for a spent projectile to do but leave when it is due.
            if (gameTime < object->deathTime) turns_.rest(id, object->deathTime);
        } else if (object->canSpread()) {
            (object->onPlayerTeam() ? playerSide : foeSide).push_back({object->position(), object});
        }
    }
    // One pass serves all erasures of the step; it must follow them, since a request is known as
    // orphaned only by its null link.
    if (erased) dropOrphanedImages();
    setSpreadObject(playerSide);
    setSpreadObject(foeSide);
}

void World::eraseObjectExceptHero() {
    // Done while the casters are still in the store. Effects that the hero cast on himself stay;
    // one with a null caster ends like those of others.
    if (hero) hero->effects.endIf([this](const ExSkillEffect& effect) { return effect.caster != hero; });

    for (auto position = objects.begin(); position != objects.end();) {
        GameObject& object = position->second;
        if (object.isHero()) {
            ++position;
            continue;
        }
        if (object.isAlive()) object.leaveOrigins();
        if (!object.isFinished()) object.end();
        position = eraseObject(position);
    }
    // The erased projectiles may have been resting, and their ids are free now: a rest left behind
    // could wake a new projectile with the same id too early.
    turns_.forgetRests();
    dropOrphanedImages();
}

/// Every `Link` to the object, to its skills and to its effects turns null as it is destroyed.
World::ObjectPosition World::eraseObject(ObjectPosition position) {
    GameObject& object = position->second;
    freeIds.push_back(object.id);
    turns_.leave(object.id);
    // Observers must not add an object during this call: the id is already free, but the store
    // still holds the old object under it.
    sendObserverMessage(GameObjectMapObserver::leaving, &object);
    removeObjectGrid(&object);
    object.effects.discardAll();
    // The iterator to the next object lets a caller go on walking the map while it erases.
    return objects.erase(position);
}

void World::dropOrphanedImages() {
    std::erase_if(imageQueue, [](const ImageProcess& request) { return !request.object; });
}

GameObject* World::getRandomGameObject() {
    if (objects.empty()) return nullptr;
    const int count = static_cast<int>(objects.size());
    return &std::next(objects.begin(), toInt(random::unit() * static_cast<float>(count)))->second;
}

GridCell World::cellOf(const GameObject& object) const {
    const FieldPoint position = object.position();
    return grid.cellAt(position.x, position.y, position.z);
}

void World::setObjectGrid(GameObject* object) {
    if (object->isProjectile()) return;
    object->gridCell = cellOf(*object);
    grid.insert(*object, object->gridCell);
}

void World::changeObjectGrid(GameObject* object) {
    if (object->isProjectile()) return;
    // Within the same cell only the entry is refreshed. Otherwise the removal has to come first,
    // because it needs the old gridCell that setObjectGrid overwrites.
    if (cellOf(*object) == object->gridCell) return grid.refresh(*object, object->gridCell);
    removeObjectGrid(object);
    setObjectGrid(object);
}

void World::fitGridToStage() {
    const int columns = ObjectGrid::columnsFor(currentStage.stage ? currentStage.stage->length : 0);
    if (columns == grid.columnCount()) return;
    // Objects are taken out under their old cells before the resize and filed anew after it, as
    // the same position may fall in another cell once the column count differs.
    for (auto& [id, object] : objects) removeObjectGrid(&object);
    grid.resize(columns);
    for (auto& [id, object] : objects) setObjectGrid(&object);
}

void World::removeObjectGrid(GameObject* object) {
    if (!object->isProjectile()) grid.remove(*object, object->gridCell);
}

void World::registerObserver(GameObjectMapObserver* observer) {
    mapObservers.push_back(observer);
}

void World::removeObserver(GameObjectMapObserver* observer) {
    std::erase(mapObservers, observer);
}

void World::sendObserverMessage(GameObjectMapObserver::Type type, GameObject* object) {
    // Walked by index with the size read anew each time, so an observer may register another
    // during its message; the new one is then told too.
    for (std::size_t i = 0; i < mapObservers.size(); ++i) mapObservers[i]->receiveMessage(type, object);
}

void World::teamUseObjectConditionSkill(float team, ObjectCondition::Type condition, GameObject* other,
                                        GameObject* target) {
    for (auto& [id, object] : objects) {
        if (object.isProjectile() || object.stat(Stat::team) != team || !object.isAlive()) continue;
        object.raiseCondition(condition, other, target);
    }
}

}  // namespace dusk
