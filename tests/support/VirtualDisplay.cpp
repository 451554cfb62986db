#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

#include "engine/files/Files.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

constexpr int width = 1200;
constexpr int height = 640;
constexpr int bytesPerPixel = 4;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir {}", width, height,
                          files::writablePath())) {
    // Once it is ready, the server prints the number of the free display that it took.
    for (std::string line; environment_.empty();) {
        line = server_.readLine();
        if (line.empty()) throw std::runtime_error("Xvfb did not start: " + server_.finish().output);
        if (std::isdigit(line[0])) environment_ = fmt::format("SDL_VIDEODRIVER=x11 DISPLAY=:{} ", std::stoi(line));
    }
}

std::string VirtualDisplay::gameCommand(const std::string& options) const {
    return fmt::format("{}DUSKREAVER_JAVA_OPTIONS=-Xcheck:jni '{}' --data-dir {} {}", environment_,
                       buildPath("duskreaver"), files::writablePath("data"), options);
}

Process::Result VirtualDisplay::xdotool(const std::string& arguments) const {
    return Process::run(environment_ + "xdotool " + arguments);
}

bool VirtualDisplay::isLit(int x, int y) const {
    // The pixels are the end of the file in which the server keeps its screen.
    const std::string screen = files::read(files::writablePath("Xvfb_screen0")).value();
    const std::size_t at = screen.size() - ((height - y) * width - x) * bytesPerPixel;
    return screen[at] || screen[at + 1] || screen[at + 2];
}

}  // namespace dusk
