/*
 * Creates the application object when the library starts and owns it; a further call replaces the
 * earlier one.
 */
#include "engine/app/LibraryEntry.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

void engine_app_init(JNIEnv*) {
    static dusk::Immortal<std::unique_ptr<dusk::Application>> owner;
    dusk::logInfo("main: engine_app_init");
    *owner = std::make_unique<dusk::GameApplication>();
}
