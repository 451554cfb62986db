/*
 * Creates the single holder of the window size and fills it once, by way of a static initialiser.
 */
#include "framework/ZoDirector.h"

#include "engine/scene/Director.h"

namespace dusk {

ZoDirector* ZoDirector::sharedDirector() {
    static ZoDirector instance;
    [[maybe_unused]] static const bool captured = instance.init();
    return &instance;
}

bool ZoDirector::init() {
    winSize_ = Director::getInstance().getWinSize();
    return true;
}

}  // namespace dusk
