/*
 * Pushes hand-made SDL events into the queue and checks which view events come out. The view has
 * to keep state between them: whether the left button is down and whether the window is minimised
 * decide what a later event means. The fixture drains the queue and remembers the last event,
 * whose details a test then examines.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/GLView.h"

namespace dusk {
namespace {

using Kind = ViewEvent::Kind;

class Window : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view);
        view->setDesignSize({1200, 640});
        // Discards the events that opening the window has left in the queue, which would otherwise
        // show up in a test's first result.
        drain();
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void click(Uint32 type, Uint8 button) {
        send({.button = {.type = type, .button = button, .x = 150, .y = 40}});
    }
    static void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    static void press(SDL_Scancode place, SDL_Keycode key, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {place, key}}});
    }

    std::vector<Kind> drain() {
        std::vector<Kind> kinds;
        while (const auto event = view->pollEvent()) kinds.push_back((last = *event).kind);
        return kinds;
    }

    std::unique_ptr<GLView> view = GLView::openWindow("Test", {600, 160});
    ViewEvent last;
};

TEST_F(Window, TheLeftButtonIsAFingerInDesignPixels) {
    send({.motion = {.type = SDL_MOUSEMOTION}});
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    EXPECT_EQ(drain(), std::vector{Kind::touchBegan});
    // The window of 600 by 160 is stretched to 1200 by 640 and y is turned upwards: 150 * 2 = 300
    // and 640 - 40 * 4 = 480.
    EXPECT_EQ(last.position, Vec2(300, 480));

    send({.motion = {.type = SDL_MOUSEMOTION}});
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // Losing the focus ends the touch, so the release that follows reports nothing.
    EXPECT_EQ(drain(), (std::vector{Kind::touchMoved, Kind::touchCancelled}));
}

TEST_F(Window, KeysDoNotRepeatAndOnlyAMinimisedWindowIsRestored) {
    press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1);
    // The place on the keyboard and the letter differ here, as on a French layout; the event
    // carries the place.
    press(SDL_SCANCODE_W, SDLK_z);
    EXPECT_EQ(drain(), (std::vector{Kind::back, Kind::keyDown}));
    EXPECT_EQ(last.scancode, SDL_SCANCODE_W);

    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED})
        window(change);
    send({.type = SDL_QUIT});
    // The first restoring is dropped, as nothing was minimised. Maximising counts as restoring
    // because it follows a minimising.
    EXPECT_EQ(drain(), (std::vector{Kind::minimised, Kind::restored, Kind::closed}));
}

}  // namespace
}  // namespace dusk
