#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/ContextAttributes.h"
#include "engine/render/ViewEvent.h"

union SDL_Event;

namespace dusk {

class Framebuffer;
struct RenderTarget;

/// The surface that frames are shown on, a resizable window or an offscreen picture, and the source of input.
/// The design area is stretched over the whole surface, each axis by itself.
class GLView {
public:
    /// For the window that is opened later.
    static void setContextAttributes(const ContextAttributes& attributes);
    /// Whether a window can be opened, checked before a host does anything that a missing display would make futile.
    /// The reason is logged when it cannot.
    static bool findDisplay();
    /// Null, with the reason logged, when there is no display or no OpenGL ES 2.0. A process has one window at most.
    static std::unique_ptr<GLView> openWindow(const std::string& title, Size frameSize);
    /// Needs no display, and no GL context either until a frame is rasterised into it.
    static std::unique_ptr<GLView> createOffscreen(Size frameSize);

    explicit GLView(Size frameSize, bool windowed = false);
    ~GLView();

    /// The size of the surface in device pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size);
    /// The size that the game lays itself out in; the frame size until it is set.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// The next waiting event, posted ones first; nothing when there is none.
    std::optional<ViewEvent> pollEvent();
    /// Queues an event as if the window had sent it: further fingers, or a test's input.
    void post(const ViewEvent& event) { posted_.push_back(event); }

    /// Where the renderer draws the frame; nothing when no GL context can be had.
    std::optional<RenderTarget> target();
    /// Shows the frame that was just drawn. It does not wait for the display: pacing is the frame loop's job.
    void present();

private:
    std::optional<ViewEvent> translate(const SDL_Event& event);
    std::optional<ViewEvent> translateWindowEvent(const SDL_Event& event);
    ViewEvent mouseTouch(ViewEvent::Kind kind, int x, int y) const;

    Size frameSize_;
    Size designSize_;
    bool windowed_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    std::deque<ViewEvent> posted_;
    std::unique_ptr<Framebuffer> offscreen_;
};

}  // namespace dusk
