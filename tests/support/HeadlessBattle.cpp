/*
 * Drives the world's own update in fixed steps, so a test decides how much time passes and can
 * look at the field in between. Tables must be loaded before anything is placed, applied or looked
 * up, because prototypes, effects and skills are found by name. The world is a singleton that
 * outlives the battle; this object is its damage number sink from construction to destruction and
 * copies what arrives into `numbers`.
 */
#include "support/HeadlessBattle.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"
#include "state/Rules.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/StageManager.h"

namespace dusk {

namespace {

// It ignores every message and holds no state, so one instance serves all objects.
class NoAnimation : public ObjectObserver {
    void receiveMessage(Type, GameObject*, int) override {}
} noAnimation;

// Turns a failed lookup into an exception that names the id, where the callers would otherwise use
// a null pointer.
template <class Record>
const Record* required(const Record* record, std::string_view name) {
    if (!record) throw std::invalid_argument("The tables lack " + std::string(name));
    return record;
}

int stepsIn(float seconds) {
    // Rounds, because a float product may land just under a whole number: 29.999998 gives 30
    // steps, where a cast alone would give 29.
    return static_cast<int>(std::lround(seconds * field::stepsPerSecond));
}

}  // namespace

HeadlessBattle::HeadlessBattle() {
    world.damageNumbers = this;
}

HeadlessBattle::~HeadlessBattle() {
    world.damageNumbers = nullptr;
}

void HeadlessBattle::loadTables() {
    if (!tables.has("BaseObject", "hero01")) tables.object("hero01", "type=hero, lifeFactor=10, speed=60");
    if (!tables.has("BaseObject", "dummy")) tables.object("dummy");
    if (!tables.has("Stage")) tables.stage(1, "victory=killNum:9999, length=1000");

    // Nothing of an earlier battle may outlive the records that it points at.
    if (world.hero) world.discardPlayer();
    connectRules();
    tables.load();
}

void HeadlessBattle::start() {
    loadTables();
    play(StageManager::get()->normalStages.front());
}

void HeadlessBattle::play(Stage& stage) {
    // The list covers one stage only; numbers of the previous one are dropped here.
    numbers.clear();
    world.selectedStage = &stage;
    world.stageRestart();
    world.requestStart();
    step();
}

void HeadlessBattle::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Runs before each update for objects that were added since the last one. The call after
        // the loop reaches those that the final update created, so none is left without an
        // observer when the test looks.
        animateNewObjects();
        world.update(field::stepSeconds);
    }
    animateNewObjects();
}

void HeadlessBattle::run(float seconds) {
    step(stepsIn(seconds));
}

bool HeadlessBattle::runUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step, so one that already holds costs no time. The test
    // after the loop counts a condition that the last step fulfilled. It may be called again after
    // coming true, so it should have no side effects.
    for (int left = stepsIn(seconds); left > 0 && !done(); --left) step();
    return done();
}

GameObject& HeadlessBattle::place(std::string_view prototype, int team, float x, float y) {
    GameObject& object =
        world.placeObject(1, x, y, team, 1, required(BaseObject::getBaseObject(prototype), prototype), x, y);
    object.registerObserver(ObjectObserver::image, &noAnimation);
    return object;
}

ExSkillEffect* HeadlessBattle::apply(std::string_view effect, GameObject& caster, GameObject& target) {
    const SkillEffect* definition = required(SkillEffect::getSkillEffect(effect), effect);
    // The caster must hold the effect first, since the result of findCpEffect is dereferenced on
    // the next line.
    caster.addCpEffect(&definition->ranks.front());
    // Held as a Link and not a raw pointer because the update below may already end the effect,
    // and the caller then gets null.
    const Link<ExSkillEffect> applied = target.addEffect(&caster, nullptr, *caster.findCpEffect(definition));
    target.updateExEffects();
    return applied;
}

ExBaseSkill& HeadlessBattle::skillOf(GameObject& object, std::string_view skill) {
    const BaseSkill* definition = required(BaseSkill::getBaseSkill(skill), skill);
    // Added only when missing, so repeated calls return the same instance with the state it has
    // gathered.
    if (!object.findSkill(definition)) object.addBaseSkill(definition, 100, 1);
    return *object.findSkill(definition);
}

std::vector<GameObject*> HeadlessBattle::living(std::string_view prototype) {
    std::vector<GameObject*> found;
    for (auto& [id, object] : world.objects) {
        if (object.name == prototype && object.isAlive()) found.push_back(&object);
    }
    return found;
}

void HeadlessBattle::insert(GameObject* from, GameObject* to, HitResult type, int amount, float, float) {
    numbers.push_back({type, amount, to->id, from ? from->id : -1});
}

void HeadlessBattle::animateNewObjects() {
    for (auto& [id, object] : world.objects) {
        if (!object.hasObserver(ObjectObserver::image)) object.registerObserver(ObjectObserver::image, &noAnimation);
    }
}

}  // namespace dusk
