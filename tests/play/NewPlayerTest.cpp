// A new player's first two launches of the desktop game: the built game in a Java VM that checks every JNI call, in a
// window of a virtual display, played with the mouse and the keys.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <sstream>
#include <thread>
#include <utility>

#include "data/Cipher.h"
#include "engine/core/Geometry.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "support/VirtualDisplay.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::Not;

constexpr Size designSize{1200, 640};

// Places in the design's terms, from the bottom left, where the screens put their buttons.
constexpr Vec2 titleTop{600, 540};
constexpr Vec2 learnedSpellOk{740, 240};
constexpr Vec2 firstBox{350, 225};
constexpr Vec2 secondBox{600, 225};
constexpr Vec2 pickAgain{768, 159};
constexpr Vec2 openedBoxOk{389, 159};
constexpr Vec2 explanationOk{761, 135};
constexpr Vec2 equipmentTab{220, 42};
constexpr Vec2 firstBagCell{172, 500};
constexpr Vec2 firstSlot{300, 312};
constexpr Vec2 exitButton{1158, 600};
constexpr Vec2 exitYes{450, 187};
/// The bag and the worn row of the equipment page.
constexpr Rect equipmentPanel{{100, 115}, {615, 450}};

/// A spot by which a person knows a screen, and its colour there.
struct Look {
    Vec2 place;
    Color4 colour;
};
constexpr Look explanation{{730, 135}, {141, 28, 41}};     // its OK button
constexpr Look hubHome{{830, 454}, {133, 26, 37}};         // the adventure button, uncovered
constexpr Look equipmentPage{{140, 595}, {119, 63, 184}};  // the chosen tab of the bag
constexpr Look slots{{480, 45}, {33, 104, 50}};            // the start button

const char* const complaints = "WARNING|Warning|FATAL|Exception|[Mm]issing";

/// The game's window, which a person works with the mouse and the keys.
class Window {
public:
    explicit Window(const VirtualDisplay& display) : display_(display) {}

    /// Waits for the window, and learns its size.
    void find() {
        for (int attempt = 0; attempt < 100 && size_.width == 0; ++attempt) {
            const std::string geometry = display_.xdotool("search --class duskreaver getwindowgeometry").output;
            const std::size_t at = geometry.find("Geometry: ");
            if (at == geometry.npos) {
                std::this_thread::sleep_for(50ms);
                continue;
            }
            std::istringstream(geometry.substr(at + 10)) >> size_.width;
            size_.height = std::stoi(geometry.substr(geometry.find('x', at) + 1));
        }
        ASSERT_GT(size_.width, 0) << "no window";
        display_.xdotool("search --class duskreaver windowfocus");
    }

    /// The window keeps the design's shape, so a design point scales on both axes alike.
    std::string at(Vec2 design) const {
        const float scale = static_cast<float>(size_.width) / designSize.width;
        return fmt::format("mousemove {} {}", toPixels(design.x * scale),
                           toPixels((designSize.height - design.y) * scale));
    }

    void click(Vec2 design, const char* times = "1") const {
        display_.xdotool(at(design) + " click --repeat " + times + " --delay 80 1");
    }

    void keys(const std::string& action) const { display_.xdotool(action); }

    /// Clicks the places in turn, until the game has written a line that holds `text`. Clicks that come early, or
    /// land where nothing is, do no harm.
    bool clickUntil(Process& game, const std::string& text, const std::vector<Vec2>& places) const {
        std::size_t next = 0;
        return repeatUntil(game, text, [&] {
            click(places[next++ % places.size()]);
            return 400ms;
        });
    }

    /// Does something again and again, each time for as long as it answers, until the game has written a line that
    /// holds `text`.
    bool repeatUntil(Process& game, const std::string& text,
                     const std::function<std::chrono::milliseconds()>& act) const {
        std::future<bool> seen = std::async(std::launch::async, [&] { return game.waitFor(text); });
        while (seen.wait_for(act()) != std::future_status::ready) {
        }
        return seen.get();
    }

    bool shows(const Look& look) const {
        constexpr int tolerance = 24;
        const Color4 shown = pixelAt(display_.look(), look.place);
        return std::abs(shown.r - look.colour.r) <= tolerance && std::abs(shown.g - look.colour.g) <= tolerance &&
               std::abs(shown.b - look.colour.b) <= tolerance;
    }

    /// Waits until the screen shows `look`, reading every explanation that comes meanwhile to its end.
    bool waitFor(const Look& look) const {
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            if (shows(explanation)) {
                click(explanationOk);
            } else if (shows(look)) {
                return true;
            }
            pause(0.3f);
        }
        return false;
    }

    /// Clicks a button again if the screen that it leads to does not come, as when the click came too early. An
    /// explanation that the screen opens with is read to its end first: it leaves the screen's own spot uncovered.
    bool open(Vec2 button, const Look& look) const {
        for (int attempt = 0; attempt < 5; ++attempt) {
            click(button);
            for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
                if (shows(explanation)) {
                    click(explanationOk);
                } else if (shows(look)) {
                    return true;
                }
                pause(0.3f);
            }
        }
        return false;
    }

    /// The back key, and the screen that it leads to.
    bool back(const Look& look) const {
        keys("key Escape");
        return waitFor(look);
    }

    /// What the window shows in a part of it, given in the design's terms.
    std::vector<Color4> look(const Rect& design) const {
        const Image screen = display_.look();
        const float scale = static_cast<float>(size_.width) / designSize.width;
        std::vector<Color4> pixels;
        for (int row = toPixels((designSize.height - design.maxY()) * scale);
             row < toPixels((designSize.height - design.minY()) * scale); ++row) {
            for (int x = toPixels(design.minX() * scale); x < toPixels(design.maxX() * scale); ++x) {
                pixels.push_back(screen.at(x, row));
            }
        }
        return pixels;
    }

    /// Leaves through the exit button of the slots and its "yes", which lies over the gap between two slots.
    void leaveFromTheSlots() const {
        for (int attempt = 0; attempt < 100 && display_.xdotool("search --class duskreaver").exitCode == 0; ++attempt) {
            click(exitButton);
            display_.xdotool("sleep 0.4");
            click(exitYes);
            display_.xdotool("sleep 0.1");
        }
    }

    void pause(float seconds) const { display_.xdotool(fmt::format("sleep {}", seconds)); }

private:
    static int toPixels(float value) { return static_cast<int>(std::lround(value)); }

    Color4 pixelAt(const Image& screen, Vec2 design) const {
        const float scale = static_cast<float>(size_.width) / designSize.width;
        return screen.at(toPixels(design.x * scale), toPixels((designSize.height - design.y) * scale));
    }

    const VirtualDisplay& display_;
    PixelSize size_;
};

/// The number of pixels in which two looks at the same part differ.
int differences(const std::vector<Color4>& one, const std::vector<Color4>& other) {
    EXPECT_EQ(one.size(), other.size());
    int count = 0;
    for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i) count += one[i] != other[i];
    return count;
}

/// The first save slot, as the game wrote it, less the time of writing.
PlistDict savedSlot() {
    std::string text = files::read(files::writablePath("data/zoGameData0.dat")).value_or("");
    decryptXXTEA(text);
    PlistDict slot = parsePlist(text).value_or(PlistDict{});
    slot.erase("lastPlayDate");
    slot.erase("lastPlayTime");
    return slot;
}

bool wearsAnItem(const PlistDict& slot) {
    return std::ranges::any_of(slot["item"].asArray(),
                               [](const PlistValue& item) { return item.asDict()["itemState"].asInt() == 1; });
}

TEST(NewPlayer, WinsTheTutorialOnTheLauncherEquipsItsSpoilsAndFindsThemOnTheNextLaunch) {
    const VirtualDisplay display;
    const std::string command = display.gameCommand("--language en --country US");
    Window window(display);
    std::vector<Color4> panelBeforeLeaving;
    {
        Process game(command);
        ASSERT_TRUE(game.waitFor("intro ended")) << game.finish().output;
        window.find();
        display.screenshot("new-player-title");
        ASSERT_TRUE(window.clickUntil(game, "StageEnter", {titleTop})) << game.finish().output;

        // The tutorial: a step to the right, and the first spell held down until the last foe falls. The keys are
        // pressed anew now and then, in case the first ones came before the controls were up.
        bool shot = false;
        ASSERT_TRUE(window.repeatUntil(game, "Stage Clear!!", [&] {
            window.keys("keyup 1 keydown d keydown 1 sleep 1 keyup d");
            if (!std::exchange(shot, true)) display.screenshot("new-player-battle");
            return 4s;
        })) << game.finish().output;
        window.keys("keyup 1");

        window.pause(4);
        display.screenshot("new-player-spoils");
        // One of the three boxes may hold cash, so a video buys a second pick.
        ASSERT_TRUE(window.clickUntil(game, "show rewarded video", {learnedSpellOk, firstBox, pickAgain}))
            << game.finish().output;
        window.pause(2);
        window.click(secondBox);
        window.pause(1);
        display.screenshot("new-player-second-box");
        ASSERT_TRUE(window.clickUntil(game, "scene entered 0", {openedBoxOk})) << game.finish().output;

        // The hub explains the new spell and the talent points, and the equipment page itself.
        ASSERT_TRUE(window.waitFor(hubHome));
        ASSERT_TRUE(window.open(equipmentTab, equipmentPage));
        window.pause(1);
        const std::vector<Color4> panelBeforeWearing = window.look(equipmentPanel);
        window.click(firstBagCell, "2");
        for (int wait = 0; wait < 20 && differences(window.look(equipmentPanel), panelBeforeWearing) == 0; ++wait) {
            window.pause(0.5f);
        }
        display.screenshot("new-player-equipped");
        EXPECT_GT(differences(window.look(equipmentPanel), panelBeforeWearing), 0);

        // Home, and from there to the slots, which saves; then back to the hub, where nothing is chosen any more.
        ASSERT_TRUE(window.back(hubHome));
        ASSERT_TRUE(window.back(slots));
        ASSERT_TRUE(window.clickUntil(game, "scene entered 0", {firstSlot})) << game.finish().output;
        ASSERT_TRUE(window.waitFor(hubHome));
        ASSERT_TRUE(window.open(equipmentTab, equipmentPage));
        window.pause(1);
        panelBeforeLeaving = window.look(equipmentPanel);

        ASSERT_TRUE(window.back(hubHome));
        ASSERT_TRUE(window.back(slots));
        display.screenshot("new-player-slots");
        window.leaveFromTheSlots();
        const auto [exitCode, output] = game.finish();
        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_THAT(output, Not(ContainsRegex(complaints)));
    }

    const PlistDict saved = savedSlot();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved["stage"].asArray().at(0).asDict()["stageState"].asInt(), 1) << "the tutorial stage is cleared";
    EXPECT_GT(saved["gold"].asInt(), 0);
    EXPECT_TRUE(wearsAnItem(saved));

    Process game(command);
    ASSERT_TRUE(game.waitFor("intro ended")) << game.finish().output;
    window.find();
    ASSERT_TRUE(window.clickUntil(game, "scene entered 0", {titleTop, firstSlot})) << game.finish().output;
    ASSERT_TRUE(window.waitFor(hubHome));
    ASSERT_TRUE(window.open(equipmentTab, equipmentPage));
    window.pause(1);
    display.screenshot("new-player-found-again");
    EXPECT_EQ(differences(window.look(equipmentPanel), panelBeforeLeaving), 0);

    ASSERT_TRUE(window.back(hubHome));
    ASSERT_TRUE(window.back(slots));
    window.leaveFromTheSlots();
    const auto [exitCode, output] = game.finish();
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, Not(ContainsRegex(complaints)));
    EXPECT_TRUE(savedSlot() == saved) << "the second launch changed nothing";
}

}  // namespace
}  // namespace dusk
