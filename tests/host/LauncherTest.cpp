/*
 * Starts the built program as a process of its own and judges it from outside, by its exit code
 * and its output. The first tests take every display away, so they end before a window opens. The
 * others run the game on a virtual display, where they send mouse and keys and look at single
 * pixels or at changes in the picture. They wait for lines in the output to learn how far the game
 * has come.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/files/Files.h"
#include "support/TestPaths.h"
#include "support/VirtualDisplay.h"

namespace dusk {
namespace {

using testing::HasSubstr;

/// `environment` is given to env(1), after it has taken away every display.
Process::Result launch(const std::string& environment, const std::string& options) {
    // What `environment` sets comes after the removals and so wins over them. XDG_DATA_HOME keeps
    // the saves in the test's own folder. The options stand without quotes, so "--country Germany"
    // arrives as two arguments.
    return Process::run("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment +
                        " XDG_DATA_HOME=" + files::writablePath() + " '" + buildPath("duskreaver") + "' " + options);
}

TEST(Launcher, ExplainsItself) {
    // There is no display here, so the help must be answered before one is needed.
    const auto [exitCode, output] = launch("", "--help");
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, HasSubstr("--data-dir"));
}

TEST(Launcher, RefusesWithOneClearLine) {
    // The last case has nothing wrong in its options and so gets as far as the display. The others
    // must be refused because of the options themselves.
    const std::pair<const char*, const char*> cases[] = {
        {"--fullscreen", "unknown option --fullscreen"},
        {"--language=tlh", "--language needs one of"},
        {"--country Germany", "--country needs"},
        {"--data-dir", "--data-dir needs"},
        {"--assets /no/such/folder", "no assets folder at /no/such/folder"},
        {"", "no display"},
    };
    for (const auto& [options, complaint] : cases) {
        const auto [exitCode, output] = launch("", options);
        EXPECT_GT(exitCode, 0) << options;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(Launcher, FailsOnADisplayThatIsNotThereBeforeItTriesTheSoundCard) {
    // Without SDL_AUDIODRIVER a real sound device would be tried. The complaint must be about the
    // display alone, which shows that it is opened first.
    const auto [exitCode, output] = launch("-u SDL_AUDIODRIVER DISPLAY=:4711", "--country DE");
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("cannot open a"));
    EXPECT_THAT(output, Not(HasSubstr("sound")));
}

TEST(Launcher, PlaysInARealWindowWithoutAJniWarning) {
    // Declared before the process, so it is destroyed after it and the game never outlives its
    // display.
    const VirtualDisplay display;
    Process game(display.gameCommand("--country DE"));
    ASSERT_TRUE(game.waitFor("hide middle ad")) << game.finish().output;

    // The GDPR screen: a board on black. Its "learn more" follows the window when that shrinks to half.
    const auto showsBoardAt = [&](int x, int y) {
        // Looks up to 300 times with 0.05 seconds in between, so it gives the picture about 15
        // seconds to appear.
        for (int attempt = 0; attempt < 300 && !display.isLit(x, y); ++attempt) display.xdotool("sleep 0.05");
        return display.isLit(x, y);
    };
    ASSERT_TRUE(showsBoardAt(600, 320));
    // Black at full size. In the halved window this point shows what lay at (240, 160) before,
    // which is on the board.
    EXPECT_FALSE(display.isLit(120, 80));
    display.xdotool("search --class duskreaver windowsize 600 320 windowfocus");
    ASSERT_TRUE(showsBoardAt(120, 80));
    // The place of the link in the halved window, which is (750, 354) at full size.
    display.xdotool("mousemove 375 177 click 1");
    ASSERT_TRUE(game.waitFor("aosdesc.html")) << game.finish().output;

    display.xdotool("key w 3 Escape");
    const auto [exitCode, output] = game.finish();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, Not(testing::ContainsRegex("WARNING|Warning|FATAL|Exception|[Mm]issing")));
}

TEST(Launcher, RestsWhileMinimisedAndEndsCleanlyWhenItsWindowIsClosed) {
    const VirtualDisplay display;
    Process game(display.gameCommand("--language en --country US"));
    ASSERT_TRUE(game.waitFor("intro ended")) << game.finish().output;

    // The title is never still while it is drawn.
    EXPECT_TRUE(display.changesWithin(1));
    display.setMinimised(true);
    // The result is dropped on purpose: the picture may still change while the window goes away.
    // Only the half second after that has to be still.
    display.changesWithin(0.3f);
    EXPECT_FALSE(display.changesWithin(0.5f));
    display.setMinimised(false);
    EXPECT_TRUE(display.changesWithin(1));

    display.close();
    const auto [exitCode, output] = game.finish();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(output, Not(testing::ContainsRegex("WARNING|Warning|FATAL|Exception|[Mm]issing")));
}

TEST(Launcher, StartsAGameAndIsLeftThroughTheExitPopupOnTheNextLaunch) {
    const VirtualDisplay display;
    const std::string command = display.gameCommand("--language en --country US");
    {
        // The block ends the first process before the next one starts. Its game stays behind in a
        // slot, so the second launch leads to the slots.
        Process game(command);
        ASSERT_TRUE(game.waitFor("intro ended")) << game.finish().output;
        // Fifteen clicks at 0.2 second intervals cover about three seconds, as a single one could
        // come before the title takes it.
        display.xdotool("mousemove 600 100 click --repeat 15 --delay 200 1");
        ASSERT_TRUE(game.waitFor("scene entered 1")) << game.finish().output;
    }

    Process game(command);
    ASSERT_TRUE(game.waitFor("intro ended")) << game.finish().output;
    // The exit button, then "yes" where it lies over the gap between two slots. A click that comes early does no harm.
    for (int attempt = 0; attempt < 100 && display.xdotool("search --class duskreaver").exitCode == 0; ++attempt) {
        display.xdotool("mousemove 1158 40 click 1 sleep 0.4 mousemove 450 453 click 1 sleep 0.1");
    }
    const auto [exitCode, output] = game.finish();
    EXPECT_EQ(exitCode, 0);
    // "scene entered" is forbidden here as well: none of the repeated clicks may have started a
    // game from a slot.
    EXPECT_THAT(output, Not(testing::ContainsRegex("scene entered|WARNING|Warning|FATAL|Exception|[Mm]issing")));
}

}  // namespace
}  // namespace dusk
