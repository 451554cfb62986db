/*
 * Tests the test support itself: what the player can see, how launches are kept apart, and which
 * mistakes turn into test failures. Most checks provoke a failure on purpose and catch it with
 * GoogleTest's own tools, so a helper that stays silent is what makes these tests fail.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>

#include "data/text/GlobalString.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "support/FakeJni.h"
#include "support/Launch.h"
#include "support/Player.h"
#include "support/Sandbox.h"

namespace dusk {
namespace {

TEST(Harness, PlayerSeesOnlyWhatIsShownAndKnowsFormats) {
    GlobalString::get().insertString(Global::en, "g_need", "Needs [level] %d (100%%)");
    Player player;
    Node* parent = player.show(Node::create());
    Label* label = Label::create("Needs [level] 20 (100%)");
    label->setPosition(600, 320);
    parent->addChild(label);
    // Takes the key of a text and matches the label against its format, with 20 standing for %d
    // and a single percent sign for the doubled one. A mere part of the text, as below, is no
    // match.
    EXPECT_TRUE(player.sees("g_need"));
    EXPECT_FALSE(player.sees("Needs"));

    label->setOpacity(0);
    EXPECT_FALSE(player.sees("g_need"));
    label->setOpacity(255);
    // Moves the label to x = 2600, beyond the screen, though the label itself has not changed.
    parent->setPositionX(2000);
    EXPECT_FALSE(player.sees("g_need"));
    parent->setPositionX(0);
    parent->setVisible(false);
    EXPECT_NONFATAL_FAILURE(player.tap("g_need"), "is not on the screen");
}

TEST(Harness, LaunchesShareFilesAndTheWallClockButNoMemory) {
    launch([] {
        Player player;
        player.show(Scene::create());
        player.wait(5);
        files::writeSafely(files::writablePath("save"), "progress");
        // Memory does not pass from one launch to the next, so a value for the next one has to be
        // carried explicitly.
        carry("hero", "Ash");
    });
    launch([] {
        EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);
        EXPECT_TRUE(files::exists(files::writablePath("save")));
        EXPECT_EQ(carried("hero"), "Ash");
        EXPECT_EQ(clocks::wall(), Sandbox::startTime + 5);
    });
}

TEST(Harness, AFailedOrCrashedLaunchFailsTheTest) {
    testing::TestPartResultArray failures;
    {
        // Diverts failures into the array until the block ends; the check after it must report
        // normally again.
        const testing::ScopedFakeTestPartResultReporter collect(&failures);
        // Would kill the test program too if the body did not run in a process of its own.
        launch([] { std::raise(SIGKILL); });
        launch([] { _exit(EXIT_FAILURE); });
    }
    EXPECT_EQ(failures.size(), 2);
    // The failure is raised inside a further child process, which turns the false result of launch
    // into exit code 7. This test therefore passes.
    EXPECT_EXIT(_exit(launch([] { ADD_FAILURE(); }) ? 0 : 7), testing::ExitedWithCode(7), "");
}

TEST(Harness, AMissingFrameSoundOrTextFailsTheTest) {
    GlobalString::get().insertString(Global::en, "g_known", "Known");
    EXPECT_NONFATAL_FAILURE(Sprite::createWithSpriteFrameName("absent.png"), "Missing frame: absent.png");
    EXPECT_NONFATAL_FAILURE(Audio::get().playEffect("absent.ogg", false), "Missing sound: absent.ogg");
    EXPECT_NONFATAL_FAILURE(GlobalString::get().getString("g_absent"), "Missing text: g_absent");
    EXPECT_EQ(GlobalString::get().getString("g_known"), "Known");
}

TEST(Harness, TheFakeVmFailsOnALeakedOrReusedLocalReference) {
    // Calling release() gives up ownership without deleting the reference, so it is still there
    // when the fake VM goes away.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeJni java;
            jni::toJava(java.env(), "kept").release();
        },
        "Local references were leaked");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeJni java;
            const jstring text = jni::toJava(java.env(), "let go").get();
            java.env()->GetStringLength(text);
        },
        "deleted reference was used");
}

}  // namespace
}  // namespace dusk
