#pragma once

#include <functional>

namespace dusk {

struct ViewEvent;

/// The base of a game's one application object. The engine calls its hooks as the host starts the game, sends it
/// to the background, brings it back and resizes its window.
class Application {
public:
    /// The newest living application object, or null.
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Starts the application: the context attributes, then the launch step, whose answer it returns. From then on
    /// minimising the window is the background, restoring it the foreground, and closing it ends the director.
    bool run();

    /// Gets the keys other than the back key, which mean nothing to the engine.
    using KeyHandler = std::function<void(int scancode, bool down)>;
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    /// Sets up the director and runs the first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Chooses the GL context's attributes, before any window exists.
    virtual void initGLContextAttrs() {}
    virtual void applicationScreenSizeChanged(int /*newWidth*/, int /*newHeight*/) {}

private:
    void handle(const ViewEvent& event);

    KeyHandler keyHandler_;
};

}  // namespace dusk
