/*
 * Starts SDL video and makes the window and GL context, visible through openWindow or hidden
 * through ensure. Both paths end in createContext, which sets contextWindow only once the window
 * and its context exist. That pointer is the shared state by which the rest of the engine can tell
 * whether GL may be called.
 */
#include "engine/render/gl/GlContext.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace dusk {
namespace {

constexpr PixelSize smallestWindow{300, 160};

SDL_Window* contextWindow = nullptr;

// Has to run before the window is created, because SDL chooses the window's pixel format from
// these attributes.
void requestEs2(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

bool startVideo() {
    // Signals are the host's to handle.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    logError("cannot open a display: {}", SDL_GetError());
    return false;
}

/// SDL falls back on a driver that shows nothing when it finds no display; only a user who asked for one wants that.
bool isUnwantedHeadlessDriver() {
    // Video must have started by now: without a driver SDL returns null, from which no string_view
    // can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable behind the hint, so a driver chosen there
    // counts as asked for.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool createContext(const char* title, PixelSize size, Uint32 windowFlags, const ContextAttributes& attributes = {}) {
    requestEs2(attributes);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_OPENGL | windowFlags);
    if (!window || !SDL_GL_CreateContext(window)) {
        logError("cannot start OpenGL ES 2.0: {}", SDL_GetError());
        // The window may have opened although its context failed, and it must not outlive the
        // failed attempt.
        if (window) SDL_DestroyWindow(window);
        return false;
    }
    contextWindow = window;
    // Static objects built before this registration are destroyed after the handler has run, so
    // their destructors find exists() false and can skip their GL calls.
    std::atexit([] { contextWindow = nullptr; });
    return true;
}

}  // namespace

bool GlContext::findDisplay() {
    if (!startVideo()) return false;
    if (!isUnwantedHeadlessDriver()) return true;
    logError("cannot open a window: no display was found");
    return false;
}

bool GlContext::openWindow(const std::string& title, PixelSize size, const ContextAttributes& attributes) {
    if (exists()) {
        logError("cannot open a window: there is a GL context already");
        return false;
    }
    if (!findDisplay()) return false;
    if (!createContext(title.c_str(), size, SDL_WINDOW_RESIZABLE, attributes)) return false;
    SDL_SetWindowMinimumSize(contextWindow, smallestWindow.width, smallestWindow.height);
    // Interval 0 lets a buffer swap return without waiting for the display's refresh, so the swap
    // does not set the pace of the frames.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    return true;
}

bool GlContext::ensure() {
    if (exists()) return true;
    // A static is initialised once, so a failed attempt is remembered and not repeated.
    static const bool created = [] {
        // SDL picks its driver when video starts, so the hint has to come first. The override
        // priority makes it win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return startVideo() && createContext("", {1, 1}, SDL_WINDOW_HIDDEN);
    }();
    // At process exit created is still true while the window pointer has been cleared, hence the
    // second check.
    return created && exists();
}

bool GlContext::exists() {
    return contextWindow != nullptr;
}

SDL_Window* GlContext::window() {
    return contextWindow;
}

}  // namespace dusk
