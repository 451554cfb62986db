/*
 * Checks how objects leave the world, who is told of it, and how the grid and the spreading of
 * crowded movers keep up with where objects stand. The life-cycle tests kill objects and let time
 * run until they are erased. The grid tests compare its answers with a plain walk over the objects
 * or over a cell's own entries. Several spread tests call `setSpreadObject` directly with handmade
 * lists, whose places may differ from the current ones. A reference from `place` is good only
 * until the world erases that object, so what is needed later is noted beforehand.
 */
#include <fmt/core.h>

#include <functional>
#include <limits>
#include <set>

#include "support/BattleTest.h"
#include "support/GridListing.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using ObjectStore = BattleTest;

// An object that grows beyond 16 KiB stops the build here instead of failing a test.
static_assert(sizeof(GameObject) <= 16 * 1024);

// Notes the ids in the order of the messages, whatever their type. It reads the object itself, so
// the message has to arrive before the object is destroyed.
struct Departures : GameObjectMapObserver {
    void receiveMessage(Type, GameObject* object) override { ids.push_back(object->id); }
    std::vector<int> ids;
};

// The orcs die at 0 s, are finished at 3 s and leave 15 s after that, between 17.8 and 18.3 s. The
// statue's negative `deadEndTime` keeps it dead without ever finishing in this time, so its id 2
// is not given back.
TEST_F(ObjectStore, TheDeadFinishThenLeaveAndTheirIdsComeBackLastFirst) {
    tables.object("orc", "deadEndTime:3");
    tables.object("statue", "deadEndTime:-1");
    start();
    Departures departures;
    world.registerObserver(&departures);
    GameObject& first = place("orc", 1, 500);
    GameObject& statue = place("statue", 1, 600);
    GameObject& second = place("orc", 1, 700);
    for (GameObject* object : {&first, &statue, &second}) object->calcLife(-100, nullptr);

    run(2.9f);
    EXPECT_TRUE(first.isDead());
    run(0.3f);
    EXPECT_TRUE(first.isFinished());
    run(14.6f);
    EXPECT_TRUE(departures.ids.empty());
    run(0.5f);
    EXPECT_THAT(departures.ids, ElementsAre(1, 3));
    EXPECT_TRUE(statue.isDead());
    // The observer is a local variable and the world outlives it, so it has to be taken off the
    // list before the test returns.
    world.removeObserver(&departures);

    // Ids 1 and 3 were freed in that order and are handed out again from the last one back. Only
    // when none is left does a new id, 4, come up.
    EXPECT_EQ(place("orc", 1, 500).id, 3);
    EXPECT_EQ(place("orc", 1, 500).id, 1);
    EXPECT_EQ(place("orc", 1, 500).id, 4);
}

TEST_F(ObjectStore, AnObjectStaysWhileItsEffectsLastAndThenNothingPointsAtIt) {
    tables.effect("eCurse", "type=duration, aim=haste, value=-0.5, durationTime=20");
    tables.object("orc", "deadEndTime:0, images=start:smoke");
    start();
    GameObject& orc = place("orc", 1, 500);
    GameObject& other = place("dummy", 0, 900);
    apply("eCurse", orc, other);
    // From here on `orc` is entered by hand wherever another object or the world may point at it,
    // so that its erasure has something to clear in each place.
    other.targets.push_back(&orc);
    other.penetrationSet.push_back(&orc);
    other.marchGoal = other.rushSource = other.summoner = world.foeCrystal = &orc;
    // Copied now, because `orc` refers to nothing once the object is erased.
    const GridCell cell = orc.gridCell;
    orc.calcLife(-100, nullptr);

    run(19);
    // With a `deadEndTime` of 0 the orc would be due after 15 s. The curse it cast lasts 20 s and
    // still names it as caster, so at 19 s the hero, the orc and its victim are all there.
    EXPECT_EQ(world.objects.size(), 3u);
    EXPECT_EQ(world.imageQueue.size(), 1u);
    run(1.2f);
    EXPECT_EQ(world.objects.size(), 2u);
    EXPECT_TRUE(other.targets.empty() && other.penetrationSet.empty());
    EXPECT_FALSE(other.marchGoal || other.rushSource || other.summoner || world.foeCrystal);
    EXPECT_TRUE(world.imageQueue.empty());
    EXPECT_TRUE(world.grid.at(cell).empty());
}

TEST_F(ObjectStore, AnObjectWithoutAnAnimationWaitsAndTellsItsObserversWhenItGoes) {
    struct Watcher : ObjectObserver {
        // A null object is the message that the observed one is going; any other message sets the
        // flag back.
        void receiveMessage(Type, GameObject* object, int) override { gone = !object; }
        bool gone = false;
    } watcher;
    tables.object("spark", "lifeTime:0.1");
    start();
    GameObject& spark = world.placeObject(1, 500, 400, 1, 1, BaseObject::getBaseObject("spark"), 500, 400);
    // A whole second passes without ending a spark whose `lifeTime` is 0.1. Once an image observer
    // is registered, 0.04 s is enough.
    world.update(1);
    EXPECT_TRUE(spark.isAlive());

    spark.registerObserver(ObjectObserver::image, &watcher);
    world.update(0.04f);
    EXPECT_TRUE(spark.isDead());
    world.eraseObjectExceptHero();
    EXPECT_TRUE(watcher.gone);
}

TEST_F(ObjectStore, EachKindOfObserverHearsOnlyItsOwnMessagesInTheOrderItCame) {
    struct Ear : ObjectObserver {
        Ear(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
        void receiveMessage(Type type, GameObject* object, int message) override {
            // The -1 marks a message without an object, which carries no number worth comparing.
            heard.push_back(fmt::format("{} {} {}", name, int(type), object ? message : -1));
        }
        std::vector<std::string>& heard;
        std::string name;
    };
    std::vector<std::string> heard;
    Ear first(heard, "first"), second(heard, "second"), third(heard, "third");
    const auto spare = ObjectObserver::Type(3);
    start();
    GameObject& thing = place("dummy", 1, 500);
    for (const auto type : {ObjectObserver::level, ObjectObserver::skills, spare}) {
        EXPECT_FALSE(thing.hasObserver(type));
    }
    for (const auto type : {ObjectObserver::level, ObjectObserver::skills, ObjectObserver::image, spare}) {
        thing.registerObserver(type, &first);
    }
    thing.registerObserver(spare, &second);
    thing.registerObserver(spare, &third);
    // Takes out the first of three, which must leave the other two in the order in which they
    // registered.
    thing.removeObserver(spare, &first);
    thing.removeObserver(ObjectObserver::skills, &first);
    EXPECT_FALSE(thing.hasObserver(ObjectObserver::skills));
    EXPECT_TRUE(thing.hasObserver(spare));

    thing.sendObserverMessage(spare, 7);
    // Nobody listens for skills any more, so the 8 must not turn up in the list below.
    thing.sendObserverMessage(ObjectObserver::skills, 8);
    thing.sendObserverMessage(ObjectObserver::image, 9);
    // Each observer still registered gets a last message without an object, kind by kind in rising
    // order (0, 2, 3) and within a kind in order of registration.
    world.eraseObjectExceptHero();
    EXPECT_EQ(heard, (std::vector<std::string>{"second 3 7", "third 3 7", "first 2 9", "first 0 -1", "first 2 -1",
                                               "second 3 -1", "third 3 -1"}));
}

TEST(ObjectGridCells, CoverTheFieldAndTakeWhatLiesOutside) {
    const ObjectGrid grid;
    // Cells measure 63.36 by 60 by 30 px, so these two points lie just on either side of the first
    // border on each axis.
    EXPECT_EQ(grid.cellAt(63.35f, 59, 29), (GridCell{0, 0, 0}));
    EXPECT_EQ(grid.cellAt(63.37f, 61, 31), (GridCell{1, 1, 1}));
    // Places outside go to the nearest border cell, and NaN goes to cell 0. Converting 1e30 or NaN
    // straight to an integer would be undefined behaviour.
    EXPECT_EQ(grid.cellAt(1e30f, 9000, 150), (GridCell{81, 11, 4}));
    EXPECT_EQ(grid.cellAt(-500, -500, NAN), (GridCell{0, 0, 0}));
}

TEST_F(ObjectStore, TheGridVisitsRingByRingInColumnRowLayerOrder) {
    start();
    std::vector<std::array<int, 4>> expected;
    const GridCell center{9, 6, 1};
    for (int i = 0; i < 150; ++i) {
        // The strides scatter the objects over columns, rows and layers in the same way on every
        // run. Number 12 gets x 20 + 1644 = 1664, which is column 26 and ring 17, and so falls
        // outside the 15 rings visited.
        GameObject& object = place("dummy", 1, 20.f + i * 137 % 2000, 256.f + i * 53 % 320);
        object.setStat(Stat::z, i * 31 % 150);
    }
    for (const auto& [id, object] : world.objects) {
        const auto [x, y, z] = object.gridCell;
        // The ring is the largest of the three distances in cells, so the rings are hollow boxes
        // around the center.
        const int ring = std::max({std::abs(x - center.x), std::abs(y - center.y), std::abs(z - center.z)});
        if (ring <= 15) expected.push_back({ring, x, y, z});
    }
    // Arrays compare element by element, which sorts by ring, then column, row and layer. Objects
    // in one cell give equal entries, so their order among themselves is left open.
    std::sort(expected.begin(), expected.end());

    std::vector<std::array<int, 4>> visited;
    world.grid.visitRings(center, 15, [&](int ring, const auto& cell) {
        cell.forEach([&](const GridEntry& entry) {
            const auto [x, y, z] = entry.object->gridCell;
            visited.push_back({ring, x, y, z});
        });
        return true;
    });
    EXPECT_EQ(visited, expected);
}

TEST_F(ObjectStore, ASearchCellAnswersForItsOwnOccupantsAlone) {
    tables.stage(1, "length=4000");
    start();
    // The middle of a column: column 25 gives 25.5 * 63.36 = 1615.68.
    const auto columnX = [](float column) { return (column + 0.5f) * 63.36f; };
    // One row with a friend in the far end and foes in the columns before it; another with a foe in the far end.
    const float row = 400;
    const float otherRow = 510;
    place("dummy", 0, columnX(100), row);
    for (const float column : {12, 25, 80}) place("dummy", 1, columnX(column), row);
    place("dummy", 0, columnX(100), otherRow);
    place("dummy", 1, columnX(120), otherRow);
    // The index of a cell within its column, where the layers of one row lie next to each other.
    const auto placeOf = [&](float y) {
        const GridCell cell = world.grid.cellAt(0, y, 0);
        return cell.y * ObjectGrid::layers + cell.z;
    };
    const auto isFoe = [](const GridEntry& entry) { return entry.team == 1; };

    const auto sweep = [&] {
        for (const float y : {row, otherRow}) {
            // In the first row, columns 12 and 80 hold a foe, 10 and 30 hold nothing, and the last
            // search column stands for the whole far end.
            for (const int column : {10, 12, 30, 80, ObjectGrid::columns - 1}) {
                const ObjectGrid::SearchCell cell(world.grid, column, placeOf(y));
                std::set<int> own;
                bool holdsAFoe = false;
                cell.forEach([&](const GridEntry& entry) {
                    own.insert(entry.id);
                    holdsAFoe |= isFoe(entry);
                });
                for (float x = 0; x < 9000; x += 97) {
                    for (const float distance : {10.f, 100.f, 2000.f, 1e9f, INFINITY}) {
                        const auto where = fmt::format("column {}, row at {}, from {} to {}", column, y, x, distance);
                        // Position and distance must not change this answer: it is yes exactly
                        // when the cell has a foe among its own occupants, however far away that
                        // foe is.
                        EXPECT_EQ(cell.any(x, distance, isFoe), holdsAFoe) << where;
                        std::set<int> near;
                        // This search may return more than lies within the distance, but nothing
                        // from other cells, and it must not miss an occupant in reach.
                        cell.forEachNear(x, distance, [&](const GridEntry& entry) {
                            near.insert(entry.id);
                            EXPECT_TRUE(own.contains(entry.id)) << where;
                        });
                        for (const int id : own) {
                            const float gap = std::abs(world.objects.at(id).stat(Stat::x) - x);
                            if (gap <= distance) {
                                EXPECT_TRUE(near.contains(id)) << where << ", object " << id;
                            }
                        }
                        // Stops at the first mismatch, which would otherwise be repeated for
                        // thousands of combinations.
                        if (HasFailure()) return;
                    }
                }
            }
        }
    };
    sweep();
    const ObjectGrid::SearchCell farEnd(world.grid, ObjectGrid::columns - 1, placeOf(row));
    // The seeker stands at 2979.6, so the foe in column 25 at 1615.68 is within its 2000 px. That
    // foe belongs to another cell, and the far end of this row holds only a friend.
    EXPECT_FALSE(farEnd.any(columnX(47) - 30, 2000, isFoe)) << "a seeker in column 47 who sees 2000 px";
}

TEST_F(ObjectStore, TheGridShowsTheSearchesEachObjectAsItIsNow) {
    tables.effect("eCharm", "type=duration, aim=team, valuePart=change, value=0, durationTime=1");
    tables.effect("eSleep", "type=duration, aim=sleep, value=1, durationTime=1");
    tables.effect("eFreeze", "type=duration, aim=freeze, value=1, durationTime=1");
    tables.effect("eHide", "type=duration, aim=hide, value=1, durationTime=1");
    tables.effect("eFly", "type=duration, aim=fly, value=40, durationTime=1");
    start();
    GameObject& orc = place("dummy", 1, 800);
    // Shares the orc's cell at first, so that its own entry is put to the test when the orc's is
    // changed or taken out.
    GameObject& neighbour = place("dummy", 1, 801);
    // The order matters, since each change starts from the state the last one left. The flight
    // needs time to rise, the two runs together outlast the effects of 1 s, and the revival needs
    // a dead orc.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a step within its cell", [&] { orc.setStat(Stat::x, 802); }},
        {"a step into another cell",
         [&] {
             orc.setPosition({900, 470, 0});
         }},
        {"a charm", [&] { apply("eCharm", hero(), orc); }},
        {"sleep", [&] { apply("eSleep", hero(), orc); }},
        {"frost", [&] { apply("eFreeze", hero(), orc); }},
        {"hiding", [&] { apply("eHide", hero(), orc); }},
        {"flight", [&] { apply("eFly", hero(), orc); }},
        {"the rise into the air", [&] { run(0.5f); }},
        {"the end of every effect", [&] { run(1); }},
        {"growth", [&] { orc.multipleStatValue(Stat::size, ValuesType::multiple, 2); }},
        {"death", [&] { orc.calcLife(-1000, nullptr); }},
        {"revival", [&] { orc.revive(700, 300, 1, 1); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(isListedAsItIs(world, orc)) << "after " << change;
        EXPECT_TRUE(isListedAsItIs(world, neighbour)) << "after " << change;
    }
}

TEST_F(ObjectStore, CrowdedMoversOfOneSideDriftApartUntilTheyHaveRoom) {
    start();
    GameObject& low = place("dummy", 1, 800, 400);
    GameObject& high = place("dummy", 1, 800, 410);
    GameObject& otherSide = place("dummy", 0, 800, 405);
    step();
    ASSERT_EQ(low.spreadPartner, &high);

    step();
    // The gap grows from 10 to 12 px, 1 px for each of the two pushes. The object of the other
    // side stands between them and is neither linked nor moved.
    EXPECT_FLOAT_EQ(high.stat(Stat::y) - low.stat(Stat::y), 12) << "each of the two pushes both";
    run(1);
    EXPECT_NEAR(low.getDistance(&high), 14.8f, 0.5f);
    EXPECT_FALSE(low.spreadPartner || high.spreadPartner);
    EXPECT_EQ(otherSide.stat(Stat::y), 405);
}

TEST_F(ObjectStore, AMoverIsLinkedToTheLowestOneInReachWhereverTheyStand) {
    start();
    GameObject& mover = place("dummy", 1, 800);
    GameObject& lower = place("dummy", 1, 800);
    GameObject& nearer = place("dummy", 1, 800);
    world.currentStage.stage->length = 6200;  // long enough for every strip
    // Moves the object and lists it at that same place, so that listed and current positions agree
    // here.
    const auto stand = [](GameObject& object, FieldPoint at) {
        object.setStat(Stat::x, at.x);
        object.setStat(Stat::y, at.y);
        return World::Mover{object.position(), &object};
    };
    // Steps of 7 px bring the group to both sides of every strip border. `lower` is about 13 px
    // away and `nearer` only 2, but the link goes to the smaller y, 401 before 402.
    for (float x = -100; x < 6000; x += 7) {
        for (const float side : {-13.0f, 13.0f}) {
            // A link left from the round before would let the check pass without any work by
            // `setSpreadObject`.
            mover.spreadPartner = nullptr;
            World::SpreadCandidates movers = {stand(nearer, {x, 402}), stand(lower, {x + side, 401}),
                                              stand(mover, {x, 400})};
            world.setSpreadObject(movers);
            ASSERT_EQ(mover.spreadPartner, &lower) << x << " " << side;
        }
    }
}

TEST_F(ObjectStore, MoversFarOutAreLinkedAsNearOnesAre) {
    start();
    // Only 10 px from the mover along y, so nothing but the distance along x keeps the two apart.
    GameObject& straggler = place("dummy", 1, 100, 390);
    GameObject& mover = place("dummy", 1, 800);
    GameObject& lower = place("dummy", 1, 800);
    GameObject& nearer = place("dummy", 1, 800);
    // Where a stage without end, or an object of an enormous size, may put them.
    world.currentStage.stage->length = INFINITY;
    const auto stand = [](GameObject& object, FieldPoint at) {
        object.setStat(Stat::x, at.x);
        object.setStat(Stat::y, at.y);
        return World::Mover{object.position(), &object};
    };
    // From 1e30 on, adding 13 no longer changes a float, so `lower` and `mover` share one x there.
    // The largest float stays finite after the addition.
    for (const float x : {6000.f, 1e7f, 1e30f, std::numeric_limits<float>::max()}) {
        mover.spreadPartner = lower.spreadPartner = nullptr;
        World::SpreadCandidates movers = {stand(nearer, {x, 402}), stand(lower, {x + 13, 401}), stand(mover, {x, 400}),
                                          stand(straggler, {100, 390})};
        world.setSpreadObject(movers);
        EXPECT_EQ(mover.spreadPartner, &lower) << x;
        EXPECT_EQ(straggler.spreadPartner, nullptr) << x;
    }
}

TEST_F(ObjectStore, MoversAreOrderedWhereTheirStepEndedAndMeasuredWhereTheyStand) {
    start();
    GameObject& first = place("dummy", 1, 800, 400);
    GameObject& pushed = place("dummy", 1, 800, 440);
    GameObject& pulledAway = place("dummy", 1, 960, 400);
    // Since their steps, `pushed` has been knocked next to `first`, and `pulledAway` out of reach of both.
    World::SpreadCandidates movers = {{{800, 400}, &first}, {{805, 405}, &pulledAway}, {{800, 412}, &pushed}};
    // `pushed` is listed at 412 but now stands 8 px from `first`. `pulledAway` is listed close by
    // but stands 160 px off, so only the current distance gives the right link.
    pushed.setStat(Stat::y, 408);
    world.setSpreadObject(movers);
    EXPECT_EQ(first.spreadPartner, &pushed);
    EXPECT_EQ(pulledAway.spreadPartner, nullptr);

    // The walk along y stops at the listed places, not at the current ones.
    first.spreadPartner = pushed.spreadPartner = nullptr;
    // Listed 20 px apart along y, they are out of reach in the walk, although they still stand 8
    // px apart.
    movers = {{{800, 400}, &first}, {{800, 420}, &pushed}};
    world.setSpreadObject(movers);
    EXPECT_EQ(first.spreadPartner, nullptr);
}

}  // namespace
}  // namespace dusk
