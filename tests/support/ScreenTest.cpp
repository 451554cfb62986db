/*
 * Loads the texts and the common sheet and shows a bare scene. The fakes and the player are
 * members, so they already stand when the constructor's body runs.
 */
#include "support/ScreenTest.h"

#include "data/DataReader.h"
#include "data/text/GlobalString.h"
#include "engine/scene/Director.h"
#include "engine/text/SystemFont.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"

namespace dusk {

ScreenTest::ScreenTest() {
    DataReader::loadGlobalString();
    loadSheet("ui_common");
    ZoAudioEngine::sharedEngine()->setEffectsVolume(1);
    player.show(Scene::create());
}

void ScreenTest::TearDown() {
    Director::getInstance().end();
    player.frames();
}

// The fake Java side, the texts and the font are each told, so they agree.
void ScreenTest::setLanguage(const std::string& code) {
    java.language = code;
    GlobalString::get().setDeviceLanguage(code);
    SystemFont::setLanguage(code);
}

}  // namespace dusk
