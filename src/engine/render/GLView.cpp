/*
 * Gives the engine a frame to draw into, either a window or an offscreen framebuffer, and turns
 * SDL events into view events. target supplies the place to draw to and present shows it.
 * pollEvent hands out one event per call; the left mouse button acts as a single touch, with
 * mouseDown_ keeping its beginnings and ends in pairs. Positions are reported in design
 * coordinates, while frameSize_ follows the window.
 */
#include "engine/render/GLView.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Saturate.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlContext.h"

namespace dusk {
namespace {

using Kind = ViewEvent::Kind;

// openWindow reads these when it runs, so setContextAttributes has to be called before it.
ContextAttributes windowAttributes;

PixelSize inPixels(Size size) {
    // A size of 0 becomes 1, so that neither a window nor a framebuffer is asked for without any
    // pixels.
    return {std::max(1, toInt(size.width)), std::max(1, toInt(size.height))};
}

Size windowSize() {
    PixelSize size;
    // The drawable size is in pixels, and on a high-density display may be larger than the window
    // size.
    SDL_GL_GetDrawableSize(GlContext::window(), &size.width, &size.height);
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::optional<ViewEvent> translateKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return std::nullopt;
    const bool down = key.state == SDL_PRESSED;
    // Escape is reported as going back, once, when it is pressed; its release is dropped.
    if (key.keysym.sym != SDLK_ESCAPE) {
        return ViewEvent{.kind = down ? Kind::keyDown : Kind::keyUp, .scancode = key.keysym.scancode};
    }
    return down ? std::optional(ViewEvent{Kind::back}) : std::nullopt;
}

}  // namespace

void GLView::setContextAttributes(const ContextAttributes& attributes) {
    windowAttributes = attributes;
}

bool GLView::findDisplay() {
    return GlContext::findDisplay();
}

std::unique_ptr<GLView> GLView::openWindow(const std::string& title, Size frameSize) {
    if (!GlContext::openWindow(title, inPixels(frameSize), windowAttributes)) return nullptr;
    return std::make_unique<GLView>(windowSize(), true);
}

std::unique_ptr<GLView> GLView::createOffscreen(Size frameSize) {
    return std::make_unique<GLView>(frameSize);
}

GLView::GLView(Size frameSize, bool windowed) : frameSize_(frameSize), designSize_(frameSize), windowed_(windowed) {}

GLView::~GLView() {
    // The window is hidden and not destroyed, as it belongs to GlContext. The context may already
    // be gone when the view is.
    if (windowed_ && GlContext::exists()) SDL_HideWindow(GlContext::window());
}

void GLView::setFrameSize(Size size) {
    frameSize_ = size;
    // The framebuffer has the old size; target makes a new one when it is next asked.
    offscreen_.reset();
    if (windowed_) SDL_SetWindowSize(GlContext::window(), inPixels(size).width, inPixels(size).height);
}

std::optional<RenderTarget> GLView::target() {
    if (!GlContext::ensure()) return std::nullopt;
    if (!windowed_ && !offscreen_) offscreen_ = std::make_unique<Framebuffer>(inPixels(frameSize_));
    // Framebuffer 0 is the window's own. The size in pixels and the design area are separate, so
    // the same scene coordinates fit a frame of any size.
    return RenderTarget{offscreen_ ? offscreen_->glName() : 0, inPixels(frameSize_), {Vec2{}, designSize_}};
}

void GLView::present() {
    if (windowed_) SDL_GL_SwapWindow(GlContext::window());
}

std::optional<ViewEvent> GLView::pollEvent() {
    // Posted events go ahead of those from SDL, and are the only ones that an offscreen view gets.
    if (!posted_.empty()) {
        const ViewEvent event = posted_.front();
        posted_.pop_front();
        return event;
    }
    // Raw events that mean nothing to the view are passed over, so an empty result says that the
    // queue is used up.
    for (SDL_Event raw; windowed_ && SDL_PollEvent(&raw);) {
        if (const auto event = translate(raw)) return event;
    }
    return std::nullopt;
}

std::optional<ViewEvent> GLView::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The button is tested first, so that other buttons leave mouseDown_ alone. A press or
            // release that changes nothing is dropped, such as the release after a touch was
            // cancelled.
            if (event.button.button != SDL_BUTTON_LEFT || std::exchange(mouseDown_, down) == down) return std::nullopt;
            return mouseTouch(down ? Kind::touchBegan : Kind::touchEnded, event.button.x, event.button.y);
        }
        case SDL_MOUSEMOTION:
            if (!mouseDown_) return std::nullopt;
            return mouseTouch(Kind::touchMoved, event.motion.x, event.motion.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return translateKey(event.key);
        case SDL_WINDOWEVENT: return translateWindowEvent(event);
        case SDL_QUIT: return ViewEvent{Kind::closed};
        default: return std::nullopt;
    }
}

std::optional<ViewEvent> GLView::translateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: frameSize_ = windowSize(); return ViewEvent{Kind::resized};
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // The release of the button may never be reported.
            if (!std::exchange(mouseDown_, false)) return std::nullopt;
            int x = 0, y = 0;
            // The focus event carries no position, so SDL is asked for the last known one.
            SDL_GetMouseState(&x, &y);
            return mouseTouch(Kind::touchCancelled, x, y);
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (std::exchange(minimised_, true)) return std::nullopt;
            return ViewEvent{Kind::minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximizing also reaches a window that was never minimised, so restored is reported
            // just when it ends a minimised state.
            if (!std::exchange(minimised_, false)) return std::nullopt;
            return ViewEvent{Kind::restored};
        default: return std::nullopt;
    }
}

// Mouse y grows downwards and design y upwards, hence the flip. With a frame of 800 by 600 and a
// design of 400 by 300, the mouse at (200, 150) gives (100, 225).
ViewEvent GLView::mouseTouch(Kind kind, int x, int y) const {
    return {.kind = kind,
            .position = {static_cast<float>(x) / frameSize_.width * designSize_.width,
                         (1 - static_cast<float>(y) / frameSize_.height) * designSize_.height}};
}

}  // namespace dusk
