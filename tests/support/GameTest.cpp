#include "support/GameTest.h"

#include "engine/app/Application.h"
#include "engine/app/LibraryEntry.h"
#include "engine/scene/Director.h"

namespace dusk {

void GameTest::launch() {
    engine_app_init(java.env());
    ASSERT_TRUE(Application::getInstance()->run());
    player.frames();
}

bool GameTest::hasEnded() { return Director::getInstance().hasEnded(); }

}  // namespace dusk
