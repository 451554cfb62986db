#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "support/TestTables.h"
#include "world/Field.h"
#include "world/World.h"

namespace dusk {

/// Plays a battle with no window, standing in for the battle view: it gives every new object the image observer
/// without which it stands still, and takes the damage numbers.
class HeadlessBattle : private DamageNumberSink {
public:
    struct Number {
        HitResult type;
        int amount;
        int objectId;
        int sourceId;  ///< -1 for a number that comes from no one.
        bool operator==(const Number&) const = default;
    };

    HeadlessBattle();
    ~HeadlessBattle() override;

    /// Loads `tables` and starts a new player. Unless they define them, there are the hero "hero01" with 1000 life, a
    /// "dummy" with 100 life and no skills, and an empty stage that is not won by accident.
    void loadTables();
    /// Loads the tables and starts the first normal stage.
    void start();
    /// Starts a stage of the loaded tables and runs its set-up frame.
    void play(Stage& stage);

    /// Runs frames of exactly one simulation step.
    void step(int count = 1);
    void run(float seconds);
    /// False when `done` has not come true within the time.
    bool runUntil(const std::function<bool()>& done, float seconds = 60);

    /// Puts a level-1 object on the field, with its own position as its target point.
    GameObject& place(std::string_view prototype, int team, float x, float y = 400);
    /// Applies the first rank of an effect and lets it begin. Null when it has not lasted.
    ExSkillEffect* apply(std::string_view effect, GameObject& caster, GameObject& target);
    /// The object's own instance of a skill, which it is given if need be.
    ExBaseSkill& skillOf(GameObject& object, std::string_view skill);
    /// The objects of a prototype that are alive, in id order.
    std::vector<GameObject*> living(std::string_view prototype);
    GameObject& hero() { return *world.hero; }

    World& world = *World::get();
    TestTables tables;
    std::vector<Number> numbers;

private:
    void insert(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y) override;
    void update() override {}
    void deleteAll() override {}
    void animateNewObjects();
};

}  // namespace dusk
