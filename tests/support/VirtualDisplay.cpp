/*
 * Runs programs on an Xvfb server and reads the screen back from the file in which that server
 * keeps it. The constructor blocks until the server has told its display number and builds from it
 * the environment prefix that every later command for the game, xdotool or the window helpers
 * starts with. The methods that look at the screen read the whole file anew on each call, so two
 * calls may see different moments.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/files/Files.h"
#include "support/TestPaths.h"

namespace dusk {
namespace {

// The server is started with 24 bits of colour, which it stores in four bytes per pixel.
constexpr int width = 1200;
constexpr int height = 640;
constexpr int bytesPerPixel = 4;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir {}", width, height,
                          files::writablePath())) {
    // Once it is ready, the server prints the number of the free display that it took.
    for (std::string line; environment_.empty();) {
        // An empty line ends the wait as a failure. Lines that do not start with a digit are
        // skipped.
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
    const std::string pixels = screen();
    // Counting back from the end makes the length of the file's header irrelevant. Pixel (0, 0)
    // starts 640 * 1200 * 4 = 3072000 bytes before the end, and (1199, 639) starts 4 bytes before
    // it. Positions outside the screen are not checked.
    const std::size_t at = pixels.size() - ((height - y) * width - x) * bytesPerPixel;
    return pixels[at] || pixels[at + 1] || pixels[at + 2];
}

bool VirtualDisplay::changesWithin(float seconds) const {
    const std::string before = screen();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // Every picture is compared with the first one, so a change that is undone between two looks
    // goes unnoticed.
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (screen() != before) return true;
    }
    return false;
}

Image VirtualDisplay::look() const {
    const std::string pixels = screen();
    Image picture({width, height});
    const char* from = pixels.data() + pixels.size() - static_cast<std::size_t>(width * height * bytesPerPixel);
    for (Color4& pixel : picture.pixels()) {
        // Each pixel is blue, green, red and a byte of padding.
        pixel = {static_cast<std::uint8_t>(from[2]), static_cast<std::uint8_t>(from[1]),
                 static_cast<std::uint8_t>(from[0])};
        from += bytesPerPixel;
    }
    return picture;
}

Image VirtualDisplay::screenshot(const std::string& name) const {
    Image picture = look();
    std::filesystem::create_directories(buildPath("screenshots"));
    picture.savePng(buildPath("screenshots/" + name + ".png"));
    return picture;
}

void VirtualDisplay::setMinimised(bool minimised) const {
    const std::string change =
        minimised ? "-f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN" : "-remove _NET_WM_STATE";
    Process::run(environment_ + "xprop -id " + gameWindow() + " " + change);
}

void VirtualDisplay::close() const {
    Process::run(environment_ + "'" + buildPath("probe/close_window") + "' " + gameWindow());
}

std::string VirtualDisplay::screen() const {
    return files::read(files::writablePath("Xvfb_screen0")).value();
}

std::string VirtualDisplay::gameWindow() const {
    const std::string found = xdotool("search --class duskreaver").output;
    // With several matches the first counts. Without a line break, find returns npos and the whole
    // output is kept.
    return found.substr(0, found.find('\n'));
}

}  // namespace dusk
