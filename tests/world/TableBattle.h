#pragma once

#include "engine/core/Random.h"
#include "state/Rules.h"
#include "support/BattleTest.h"
#include "support/FakeJava.h"
#include "support/TestTables.h"
#include "world/stage/StageManager.h"

namespace dusk {

/// A battle on `TestTables`, which reach every table: fill `tables`, call `load`, then `play` a stage.
/// There are always the hero, with 100 life, and a "dummy" of 1000 life that does nothing.
class TableBattle : public BattleTest {
protected:
    void load() {
        tables.object("hero01", {{"type", "hero"}});
        tables.object("dummy", {{"speed", 0}, {"lifeFactor", 10}});
        if (world.hero) world.discardPlayer();
        connectRules();
        tables.load();
        random::seed(1);
    }

    FakeJava java;
    TestTables tables;
    StageManager& stages = *StageManager::get();
};

}  // namespace dusk
