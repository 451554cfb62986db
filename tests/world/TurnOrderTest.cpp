#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "world/TurnOrder.h"

namespace dusk {
namespace {

/// The ids that a walk meets; `during` may change the order as each one takes its turn.
template <class During>
std::vector<int> walk(TurnOrder& order, During during) {
    std::vector<int> met;
    for (int id = order.next(0); id != TurnOrder::none; id = order.next(id + 1)) {
        met.push_back(id);
        during(id);
    }
    return met;
}

std::vector<int> walk(TurnOrder& order) {
    return walk(order, [](int) {});
}

// Only the addresses matter to the order.
GameObject& object(int index) {
    static std::max_align_t storage[200];
    return reinterpret_cast<GameObject&>(storage[index]);
}

TEST(TurnOrder, WalksByIdAndMeetsWhoJoinsAheadOfIt) {
    TurnOrder order;
    for (const int id : {130, 3, 64, 0, 63}) order.join(id, object(id));
    order.leave(64);
    EXPECT_EQ(walk(order), (std::vector<int>{0, 3, 63, 130}));
    EXPECT_EQ(order.at(130), &object(130));
    EXPECT_EQ(order.at(64), nullptr);
    EXPECT_EQ(order.at(500), nullptr);

    const auto joinAround = [&order](int id) {
        if (id == 63) order.join(1, object(1));      // behind: next walk
        if (id == 63) order.join(190, object(190));  // ahead: this walk
    };
    EXPECT_EQ(walk(order, joinAround), (std::vector<int>{0, 3, 63, 130, 190}));
    EXPECT_EQ(walk(order), (std::vector<int>{0, 1, 3, 63, 130, 190}));
}

TEST(TurnOrder, ARestEndsAtItsTimeAndOneThatOutlivedItsObjectWakesNothing) {
    TurnOrder order;
    for (const int id : {1, 2, 3, 4}) order.join(id, object(id));
    order.rest(1, 2.0f);
    order.rest(2, 1.0f);
    order.rest(3, 1.5f);
    order.leave(3);  // erased while resting
    order.rest(4, 1.5f);
    order.leave(4);
    order.join(4, object(5));  // and its id taken at once by another object

    order.wake(0.99f);
    EXPECT_EQ(walk(order), (std::vector<int>{4}));
    order.wake(1.5f);
    EXPECT_EQ(walk(order), (std::vector<int>{2, 4}));
    EXPECT_EQ(order.at(4), &object(5));
    order.wake(2.0f);
    EXPECT_EQ(walk(order), (std::vector<int>{1, 2, 4}));

    order.rest(2, 9.0f);
    order.forgetRests();
    order.wake(10.0f);
    EXPECT_EQ(walk(order), (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace dusk
