/*
 * Runs the application from launch to its end and checks what it sets up, how it answers a new
 * screen size, and how it rests in the background. Each test sets the device's state first and
 * then calls `start`, since launching is what reads it.
 */
#include <gmock/gmock.h>

#include "data/text/GlobalString.h"
#include "engine/app/Application.h"
#include "engine/app/LibraryEntry.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/widgets/OutLineLabel.h"
#include "platform/BackgroundCallback.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

/// Launches in Germany, where the game rests on the GDPR screen.
class App : public GameTest {
protected:
    App() { java.country = "DE"; }

    static GLView& view() { return *Director::getInstance().getView(); }
};

TEST_F(App, LaunchesInTheDeviceLanguageWithTheAudioNodeInTheFirstScene) {
    java.language = "ja";
    start();
    EXPECT_EQ(GlobalString::get().getGlobalType(), Global::ja);
    EXPECT_EQ(ZoAudioEngine::sharedEngine()->getParent(), player.scene());
}

TEST_F(App, SeedsChanceFromTheTimeOfLaunch) {
    const auto firstDrawAfterLaunchAt = [&](std::int64_t unixSeconds, std::uint64_t earlierSeed) {
        // A different seed before each launch shows that the launch itself reseeds: the same
        // second gives the same draw whatever came before, and the next second gives another.
        random::seed(earlierSeed);
        clocks::setWall(unixSeconds);
        start();
        return random::unit();
    };
    const float first = firstDrawAfterLaunchAt(1'800'000'000, 1);
    EXPECT_EQ(firstDrawAfterLaunchAt(1'800'000'000, 2), first);
    EXPECT_NE(firstDrawAfterLaunchAt(1'800'000'001, 1), first);
}

TEST_F(App, ScalesLabelsWithTheFrameUpToTwice) {
    // The ratio is the frame's height over the design height of 640: 480 gives 0.75, while 1440
    // would give 2.25 and is held at 2.
    for (const auto& [height, scale] : {std::pair(480, 0.75f), std::pair(1440, 2.0f)}) {
        view().setFrameSize({900, height});
        start();
        EXPECT_EQ(OutLineLabel::ResizeRatio, scale);
    }
}

TEST_F(App, KeepsItsDesignSizeWhenTheScreenChanges) {
    start();
    Application::getInstance()->applicationScreenSizeChanged(600, 400);
    // A size without width is ignored, so the picture stays at 600 by 400.
    Application::getInstance()->applicationScreenSizeChanged(0, 300);

    EXPECT_EQ(player.look().size(), (PixelSize{600, 400}));
    EXPECT_EQ(view().designSize(), Size(1200, 640));
}

TEST_F(App, RestsInTheBackgroundAndRunsItsCallbackOnTheWayThere) {
    RecordingAudio::install(false);
    start();
    ZoAudioEngine::sharedEngine()->playBackgroundMusic("music.ogg", true);
    std::vector<std::string> events;
    BackgroundCallback::getInstance()->enterCB = [&] { events.push_back("callback"); };
    NotificationCenter::observe(*player.scene(), NotificationCenter::cameToBackground,
                                [&] { events.push_back("away"); });
    NotificationCenter::observe(*player.scene(), NotificationCenter::cameToForeground,
                                [&] { events.push_back("back"); });
    // Due after one second, yet five pass in the background. Its place after "back" in the list
    // shows that the scene's time stood still meanwhile.
    player.scene()->runAfter(1, [&] { events.push_back("time passed"); });

    player.goToBackground();
    player.wait(5);
    EXPECT_FALSE(Audio::get().isMusicPlaying());
    player.comeToForeground();
    EXPECT_TRUE(Audio::get().isMusicPlaying());
    player.wait(2);
    EXPECT_THAT(events, testing::ElementsAre("callback", "away", "back", "time passed"));
}

TEST_F(App, EndsWhenItsWindowIsClosedEvenWhileMinimised) {
    start();
    player.goToBackground();
    // Posted while the game rests, so the event must be handled without the scene running.
    view().post({.kind = ViewEvent::Kind::closed});
    player.frames();
    EXPECT_TRUE(hasEnded());
}

TEST_F(App, IsReplacedByASecondAppInit) {
    start();
    const auto token = std::make_shared<int>();
    // The callback holds a second reference to the token. When the count is back at 1, the old
    // callback has been destroyed, and not merely hidden behind a new object.
    BackgroundCallback::getInstance()->enterCB = [token] {};

    engine_app_init(java.env());
    EXPECT_EQ(token.use_count(), 1);
    ASSERT_TRUE(BackgroundCallback::getInstance());
    EXPECT_FALSE(BackgroundCallback::getInstance()->enterCB);
}

}  // namespace
}  // namespace dusk
