#pragma once

#include <string>

#include "engine/render/Image.h"
#include "support/Process.h"

namespace dusk {

/// An X server without a monitor (Xvfb), as large as the game's window. Its files go to the writable folder.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The command that starts the built game on this display, with the Java VM checking every JNI call.
    std::string gameCommand(const std::string& options) const;
    /// Runs xdotool on this display. Its positions count from the top left.
    Process::Result xdotool(const std::string& arguments) const;
    /// Whether the screen's pixel is anything but black.
    bool isLit(int x, int y) const;
    /// Whether anything on the screen changes within that time.
    bool changesWithin(float seconds) const;
    /// The whole screen as it is.
    Image look() const;
    /// The same, also saved as "screenshots/NAME.png" in the build folder.
    Image screenshot(const std::string& name) const;

    // What a window manager does to the game's window, since the server has none.

    /// Marks the window hidden or no longer hidden, as minimising and restoring it do.
    void setMinimised(bool minimised) const;
    /// Asks the window to close, as its close button does.
    void close() const;

private:
    std::string screen() const;
    std::string gameWindow() const;

    Process server_;
    std::string environment_;
};

}  // namespace dusk
