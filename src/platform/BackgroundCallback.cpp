/*
 * Finds the slot by a cross-cast of the application object, null if that fails.
 */
#include "platform/BackgroundCallback.h"

#include "engine/app/Application.h"

namespace dusk {

BackgroundCallback* BackgroundCallback::getInstance() {
    return dynamic_cast<BackgroundCallback*>(Application::getInstance());
}

}  // namespace dusk
