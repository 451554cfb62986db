/*
 * Checks the engine's basic helpers one by one, without a scene: reference counting with the
 * autorelease pool, printf-like formatting, number conversion, random numbers and affine maps. The
 * common thread is bad input, which has to give a defined result and not undefined behaviour.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Saturate.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

struct Tracked : Ref {
    explicit Tracked(int& alive) : alive(alive) {
        ++alive;
        // Takes and drops a reference while the object is still being built. That must not bring
        // the count to zero and delete it.
        const RefPtr<Tracked> passedAround(this);
    }
    ~Tracked() override { --alive; }

    int& alive;
};

TEST(Ref, LivesUntilThePoolIsDrainedUnlessItIsKept) {
    int alive = 0;
    // Nobody keeps this one, so the pool alone holds it until the drain; the next one survives
    // through its RefPtr.
    makeAutoreleased<Tracked>(alive);
    RefPtr<Ref> kept = makeAutoreleased<Tracked>(alive);
    EXPECT_EQ(alive, 2);

    autoreleasePool::drain();
    EXPECT_EQ(alive, 1);

    kept.reset();
    EXPECT_EQ(alive, 0);
}

TEST(FormatText, FollowsPrintf) {
    EXPECT_EQ(formatText("%s: %02d at %.1f%%", std::string("hit"), 7, 12.34f), "hit: 07 at 12.3%");
    EXPECT_EQ(formatText("%2$s %1$d", -3, "b"), "b -3");
    EXPECT_EQ(formatText("100%%0000 plain", 1, 2), "100%0000 plain");
}

TEST(FormatText, LogsAMismatchAndLeavesTheText) {
    // Each format disagrees with the single int argument or is malformed. The format comes back
    // unchanged, with one log line per call.
    for (const char* format : {"%s", "%f", "%d %d", "%n", "50%", "%999999999d", "%*d"}) {
        const LogCapture log;
        EXPECT_EQ(formatText(format, 1), format);
        EXPECT_EQ(log.lines().size(), 1u) << format;
    }
}

TEST(Numbers, SaturateInsteadOfOverflowing) {
    EXPECT_EQ(toInt(-2.9f), -2);
    EXPECT_EQ(toInt(INFINITY), INT_MAX);
    EXPECT_EQ(toInt(-1e20), INT_MIN);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt<std::uint8_t>(300), 255);

    EXPECT_EQ(parseInt(" +12.7x"), 12);
    EXPECT_EQ(parseInt("-99999999999"), INT_MIN);
    EXPECT_EQ(parseFloat("1.5e2,"), 150);
    EXPECT_EQ(parseFloat("1e-99"), 0);
    // The C library would accept the first three letters as not-a-number; here the text counts as
    // no number.
    EXPECT_EQ(parseFloat("nano"), 0);
    EXPECT_EQ(parseFloat(""), 0);
}

TEST(Random, RepeatsForASeedAndFillsItsRange) {
    random::seed(7);
    const float first = random::unit();
    int seen[4] = {};
    // Relies on unit() staying below 1, because a value of 1 would index past the four counters.
    for (int i = 0; i < 4000; ++i) ++seen[toInt(random::unit() * 4)];
    for (const int count : seen) EXPECT_NEAR(count, 1000, 100);

    random::seed(7);
    EXPECT_EQ(random::unit(), first);
}

TEST(Affine, InverseUndoesAndAFlatMapHitsNothing) {
    // A quarter turn that doubles lengths, then a shift: (1, 0) becomes (0, 2) and lands on (10,
    // 22).
    const Affine turned = Affine::translation({10, 20}) * Affine{0, 2, -2, 0, 0, 0};
    EXPECT_EQ(turned.apply({1, 0}), Vec2(10, 22));
    EXPECT_EQ(turned.inverted().apply({10, 22}), Vec2(1, 0));
    EXPECT_EQ(turned.bounds({0, 0, 4, 2}), Rect(6, 20, 4, 8));

    // Sends every point to (5, 5), so it has no true inverse; the substitute must land outside the
    // rectangle.
    const Affine flat{0, 0, 0, 0, 5, 5};
    EXPECT_FALSE(Rect(0, 0, 100, 100).contains(flat.inverted().apply({5, 5})));
}

}  // namespace
}  // namespace dusk
