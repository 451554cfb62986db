/*
 * Brings the game up through its JNI entry point and launch step, and plays frames after asking
 * the director to end.
 */
#include "support/GameTest.h"

#include "engine/app/Application.h"
#include "engine/app/LibraryEntry.h"
#include "engine/scene/Director.h"

namespace dusk {

WholeGame::~WholeGame() {
    Director::getInstance().end();
    player.frames();
}

void WholeGame::start() {
    engine_app_init(java.env());
    ASSERT_TRUE(Application::getInstance()->run());
    player.frames();
}

bool WholeGame::hasEnded() {
    return Director::getInstance().hasEnded();
}

}  // namespace dusk
