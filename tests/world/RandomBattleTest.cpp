// Battles on random tables. For a long run under the sanitizers, DUSKREAVER_BATTLES sets how many are played and
// DUSKREAVER_FIRST_BATTLE the first seed.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "RandomTables.h"
#include "engine/core/Random.h"
#include "support/BattleTest.h"
#include "support/GridListing.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

/// Long enough for the first of the dead to be erased.
constexpr int stepsPerBattle = 24 * 30;
/// Random tables can breed summons and shots without end.
constexpr std::size_t mostObjects = 250;
/// In table units: a stage this long reaches well beyond the columns that the searches see.
constexpr int farField = 2600;

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class RandomBattle : public BattleTest {
protected:
    /// Plays the battle of one seed, with a player who mashes the controls. `fieldStart` goes to `randomTables`.
    void playBattle(
        std::uint32_t seed, const std::function<void()>& afterStep, int fieldStart = 0,
        const std::function<void()>& afterStart = [] {}) {
        tables = randomTables(seed, fieldStart);
        random::seed(seed);
        std::mt19937 player(seed);
        loadTables();
        Stage& stage = StageManager::get()->normalStages.front();
        if (stageLength) stage.length = *stageLength;
        play(stage);
        afterStart();
        for (int i = 0; i < stepsPerBattle && world.isRunning() && world.objects.size() < mostObjects; ++i) {
            if (i % 10 == 0) useControls(player);
            step();
            afterStep();
            if (HasFailure()) return;
            world.soundQueue.clear();
            if (i % 100 == 0) world.imageQueue.clear();
        }
        log.clear();
    }

    void useControls(std::mt19937& player) {
        hero().padActive = player() % 4 == 0;
        hero().padAngle = static_cast<float>(player() % 628) / 100 - 3.14f;
        world.pressedSkill = &*std::next(hero().baseSkills.begin(), player() % hero().baseSkills.size());
        if (!hero().currentSkill) hero().currentSkill = world.pressedSkill;
    }

    /// Empty when all is well.
    std::string brokenInvariant() {
        std::map<const GameObject*, int> children;
        for (const auto& [id, object] : world.objects) children[&object] = 0;
        const auto dangles = [&](const GameObject* link) { return link && !children.contains(link); };

        for (const auto& [id, object] : world.objects) {
            const float life = object.stat(Stat::life);
            if (!(life >= 0 && life <= object.stat(Stat::maxLife))) return "life of " + object.name;
            if (!isInItsCell(object)) return "cell of " + object.name;
            for (const GameObject* link : linksOf(object)) {
                if (dangles(link)) return "link of " + object.name;
            }
            for (const ExSkillEffect* effect : object.effects.all()) {
                if (!effect->caster || dangles(effect->caster)) return "caster of " + effect->cp.skillEffect->name;
                ++children[effect->caster];
            }
            for (const GameObject* maker : {object.caster.get(), object.owner.get()}) {
                if (maker && !object.isFinished()) ++children[maker];
            }
        }
        for (const auto& [object, count] : children) {
            if (object->liveChildren != count) return "live children of " + object->name;
        }
        for (const ImageProcess& request : world.imageQueue) {
            if (!request.object) return "image request";
        }
        if (world.foeAlive < 0) return "foeAlive";
        return gridIsConsistent(children) ? "" : "grid";
    }

    bool isInItsCell(const GameObject& object) {
        if (object.isProjectile()) return true;
        const auto [x, y, z] = object.position();
        return std::isfinite(x + y + z) && isListedAsItIs(world, object);
    }

    bool gridIsConsistent(const std::map<const GameObject*, int>& known) {
        std::ptrdiff_t listed = 0;
        world.grid.visitRings({}, ObjectGrid::columns, [&](int, const auto& cell) {
            listed += static_cast<std::ptrdiff_t>(cell.size());
            return true;
        });
        return listed == std::count_if(known.begin(), known.end(),
                                       [](const auto& entry) { return !entry.first->isProjectile(); });
    }

    static std::vector<GameObject*> linksOf(const GameObject& object) {
        std::vector<GameObject*> links = {object.caster,    object.owner,      object.summoner,
                                          object.marchGoal, object.rushSource, object.spreadPartner};
        const auto add = [&links](const ObjectList& list) {
            for (GameObject* entry : list.snapshot()) links.push_back(entry);
        };
        for (const ObjectList* list : {&object.targets, &object.summons, &object.penetrationSet}) add(*list);
        for (const ExBaseSkill& skill : object.baseSkills) add(skill.targets);
        return links;
    }

    /// Keeps the grid's far end in its last column, as a grid of no more columns than the searches see would.
    void pileUpTheFarEnd() {
        for (auto& [id, object] : world.objects) world.removeObjectGrid(&object);
        world.grid.resize(ObjectGrid::columns);
        for (auto& [id, object] : world.objects) world.setObjectGrid(&object);
    }

    int objectsBeyondTheLastColumn() {
        return static_cast<int>(std::count_if(world.objects.begin(), world.objects.end(), [](const auto& entry) {
            return !entry.second.isProjectile() && entry.second.gridCell.x >= ObjectGrid::columns;
        }));
    }

    /// Bit for bit, so that a stat that is not a number equals itself.
    std::vector<std::uint32_t> everyStatsBits() {
        std::vector<std::uint32_t> bits;
        for (const float stat : everyStat()) bits.push_back(std::bit_cast<std::uint32_t>(stat));
        return bits;
    }

    /// In design pixels; what the tables say when unset.
    std::optional<float> stageLength;

    std::vector<float> everyStat() {
        std::vector<float> stats;
        for (const auto& [id, object] : world.objects) {
            for (int att = 0; att < Stat::max; ++att) stats.push_back(object.stat(Stat::Att(att)));
        }
        return stats;
    }
};

TEST_F(RandomBattle, KeepsItsInvariantsAfterEveryStep) {
    const int battles = setting("DUSKREAVER_BATTLES", 40);
    const int first = setting("DUSKREAVER_FIRST_BATTLE", 1);
    std::size_t hits = 0;
    for (int seed = first; seed < first + battles && !HasFailure(); ++seed) {
        // Every fourth battle also on a long stage, whose far end the grid keeps in columns of its own.
        for (const int fieldStart : {0, farField}) {
            if (fieldStart != 0 && seed % 4 != 0) continue;
            playBattle(
                seed, [&] { EXPECT_EQ(brokenInvariant(), "") << "seed " << seed << " at " << world.gameTime; },
                fieldStart);
            hits += numbers.size();
            world.stageRestart();
            EXPECT_EQ(brokenInvariant(), "") << "seed " << seed << " after the restart";
        }
    }
    EXPECT_GT(hits, 20u * battles) << "the battles are too tame to show anything";
}

TEST_F(RandomBattle, ReplaysToTheSameStateFromTheSameSeed) {
    const auto outcome = [this](std::uint32_t seed) {
        playBattle(seed, [] {});
        return std::pair(everyStat(), numbers);
    };
    std::vector<decltype(outcome(0))> first;
    for (std::uint32_t seed = 0; seed < 8; ++seed) first.push_back(outcome(seed));
    // Backwards, so that each replay meets another heap and another predecessor.
    for (std::uint32_t seed = 8; seed-- > 0;) EXPECT_TRUE(outcome(seed) == first[seed]) << "seed " << seed;
    EXPECT_FALSE(first[0] == first[1]);
}

TEST_F(RandomBattle, PlaysTheSameWhetherTheFarEndOfALongStageIsKeptInOneColumnOrInMany) {
    int farOut = 0;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        const auto outcome = [&](bool piledUp) {
            playBattle(
                seed,
                [&] {
                    if (!piledUp) farOut += objectsBeyondTheLastColumn();
                },
                farField,
                [&] {
                    if (piledUp) pileUpTheFarEnd();
                });
            return std::pair(everyStat(), numbers);
        };
        const auto keptApart = outcome(false);
        EXPECT_TRUE(outcome(true) == keptApart) << "seed " << seed;
    }
    EXPECT_GT(farOut, 0) << "nothing ever stood beyond the last column";
}

TEST_F(RandomBattle, PlaysTheSameOnAStageOfAnyLengthAsWithTheFarEndPiledUp) {
    // Lengths that the tables should never give, and which the grid must take all the same.
    for (const float length : {1e30f, INFINITY, std::numeric_limits<float>::max(), NAN, -5.f}) {
        stageLength = length;
        for (std::uint32_t seed = 0; seed < 3; ++seed) {
            int farOut = 0;
            const auto outcome = [&](bool piledUp) {
                playBattle(
                    seed, [&] { farOut += objectsBeyondTheLastColumn(); }, farField,
                    [&] {
                        if (piledUp) pileUpTheFarEnd();
                    });
                return std::pair(everyStatsBits(), numbers);
            };
            const auto keptApart = outcome(false);
            EXPECT_TRUE(outcome(true) == keptApart) << "seed " << seed << ", length " << length;
            if (length > 0) {
                EXPECT_GT(farOut, 0) << "length " << length;
            }
        }
    }
}

}  // namespace
}  // namespace dusk
