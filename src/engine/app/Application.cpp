#include "engine/app/Application.h"

namespace dusk {
namespace {

Application* newest = nullptr;

}  // namespace

Application* Application::getInstance() { return newest; }

Application::Application() { newest = this; }

Application::~Application() {
    if (newest == this) newest = nullptr;
}

bool Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

}  // namespace dusk
