#pragma once

#include <string>

#include "engine/render/ContextAttributes.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace dusk {

/// The process's one OpenGL ES 2.0 context and the SDL window that carries it. Once made it stays until the process
/// exits, so every GL object stays valid for as long as its owner exists.
class GlContext {
public:
    /// Connects to the display that windows open on. False, with the reason logged, when there is none.
    static bool findDisplay();
    /// Makes the context with a visible window. False, with the reason logged, when that fails or one exists already.
    static bool openWindow(const std::string& title, PixelSize size, const ContextAttributes& attributes);
    /// Makes a context that needs no display, unless there is a context already. A failure is logged and is final.
    static bool ensure();
    /// False before the context is made, and again once the process is exiting and the driver may be gone.
    static bool exists();
    static SDL_Window* window();
};

}  // namespace dusk
