/*
 * Passes the events of the view on to the application object and its hooks. `run` installs the
 * handler before the launch step, so events that arrive during the launch are already handled.
 */
#include "engine/app/Application.h"

#include "engine/core/Saturate.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

Application* newest = nullptr;

}  // namespace

Application* Application::getInstance() {
    return newest;
}

Application::Application() {
    newest = this;
}

Application::~Application() {
    // An older object that dies late must not clear the pointer to a newer one. When the newest
    // dies, the pointer becomes null and does not fall back to an older one.
    if (newest == this) newest = nullptr;
}

bool Application::run() {
    Director::getInstance().setViewEventHandler([](const ViewEvent& event) {
        // Looks the object up at each event instead of capturing `this`, so an event after its
        // destruction is dropped.
        if (newest) newest->handle(event);
    });
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::handle(const ViewEvent& event) {
    using enum ViewEvent::Kind;
    Director& director = Director::getInstance();
    switch (event.kind) {
        case minimised:
            applicationDidEnterBackground();
            // The listeners hear of the change after the application's own hook has run.
            return NotificationCenter::post(NotificationCenter::cameToBackground);
        case restored:
            applicationWillEnterForeground();
            return NotificationCenter::post(NotificationCenter::cameToForeground);
        case resized: {
            const Size size = director.getView()->frameSize();
            return applicationScreenSizeChanged(toInt(size.width), toInt(size.height));
        }
        case closed: return director.end();
        case keyDown:
        case keyUp:
            if (keyHandler_) keyHandler_(event.scancode, event.kind == keyDown);
            return;
        default: return;
    }
}

}  // namespace dusk
