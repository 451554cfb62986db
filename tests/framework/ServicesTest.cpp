/*
 * Drives two shared services through awkward timing: an event table that its own callbacks change
 * while it fires, and an audio engine that drops effects following too closely. The audio tests
 * record what is played and step a clock by hand, so gaps are exact and need no waiting.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "framework/EventNotification.h"
#include "framework/audio/ZoAudioEngine.h"
#include "support/RecordingAudio.h"

namespace dusk {
namespace {

TEST(EventNotification, FiresInNameOrderWhileCallbacksAttachAndDetach) {
    EventNotification events;
    std::string calls;
    events.attachEvent("d", [&] { calls += "replaced"; });
    events.attachEvent("d", [&] { calls += "d"; });
    events.attachEvent("b", [&] { calls += "b"; });
    events.attachEvent("a", [&, name = std::string("a")] {
        // During the first pass a removes itself and b and adds c. Neither b nor c runs then, so
        // the pass gives "ad"; the second runs c and d.
        events.detachEvent("a");
        events.detachEvent("b");
        events.attachEvent("c", [&] { calls += "c"; });
        // The name lives in the closure that was just detached, so a running callback must outlive
        // its own removal.
        calls += name;
    });

    events.notification();
    EXPECT_EQ(calls, "ad");
    events.notification();
    EXPECT_EQ(calls, "adcd");
}

TEST(ZoAudioEngine, DropsEffectsWhileMutedOrTooSoonAfterTheLastOnePlayed) {
    RecordingAudio& heard = RecordingAudio::install(false);
    ZoAudioEngine& audio = *ZoAudioEngine::sharedEngine();
    clocks::advance(1);

    // A muted effect must not start the gap: first.ogg plays at the same clock reading.
    EXPECT_EQ(audio.playEffect("muted.ogg"), Audio::noSound);
    audio.setEffectsVolume(1);
    EXPECT_NE(audio.playEffect("first.ogg"), Audio::noSound);
    clocks::advance(0.02);
    EXPECT_EQ(audio.playEffect("early.ogg"), Audio::noSound);
    clocks::advance(0.01);
    // This is 0.03 s after first.ogg but 0.01 s after early.ogg, so a dropped effect must not
    // restart the gap.
    audio.playEffect("second.ogg");
    // Only one within the gap is dropped: one on its end plays.
    for (const char* effect : {"onTheGap.ogg", "onTheNextGap.ogg"}) {
        clocks::advance(0.025);
        audio.playEffect(effect);
    }

    EXPECT_THAT(heard.effects, testing::ElementsAre("first.ogg", "second.ogg", "onTheGap.ogg", "onTheNextGap.ogg"));
}

TEST(ZoAudioEngine, MeasuresTheGapToTheNanosecondAfterAnyUptime) {
    RecordingAudio& heard = RecordingAudio::install(false);
    ZoAudioEngine& audio = *ZoAudioEngine::sharedEngine();
    audio.setEffectsVolume(1);
    constexpr double secondsPerDay = 86'400;
    constexpr int effects = 1'000;

    for (const double days : {60, 400}) {
        // At 400 days, 34,560,000 s, neighbouring doubles lie about 7 ns apart, so subtracting
        // times held as double seconds could not resolve the 1 ns step below.
        clocks::advance(days * secondsPerDay - clocks::monotonic());
        heard.effects.clear();
        for (int i = 0; i < effects; ++i) {
            clocks::advance(0.025);
            audio.playEffect("onTheGap.ogg");
        }
        EXPECT_EQ(std::ssize(heard.effects), effects) << days << " days";

        clocks::advance(0.024'999'999);
        EXPECT_EQ(audio.playEffect("aNanosecondEarly.ogg"), Audio::noSound) << days << " days";
        clocks::advance(0.000'000'001);
        EXPECT_NE(audio.playEffect("onTheGapFromTheLastPlayed.ogg"), Audio::noSound) << days << " days";
    }
}

}  // namespace
}  // namespace dusk
