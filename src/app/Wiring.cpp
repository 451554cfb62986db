/*
 * Gives the lower layers what they need from higher ones: the device language, a test for the
 * rules, and the functions that build scenes. The factories are only stored here, under the type
 * that a transition later asks for.
 */
#include "app/Wiring.h"

#include "battle/GameScene.h"
#include "data/text/GlobalString.h"
#include "engine/text/SystemFont.h"
#include "framework/transition/WyFadeTransition.h"
#include "front/intro/IntroScene.h"
#include "front/profile/ProfileScene.h"
#include "front/title/TitleAniScene.h"
#include "hub/scene/StatusScene.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/ConsentFlow.h"
#include "state/Rules.h"

namespace dusk {
namespace {

void wireLanguage() {
    const std::string language = QuorvelManager::getInstance()->getLanguage();
    GlobalString::get().setDeviceLanguage(language);
    SystemFont::setLanguage(language);
}

// Handed to the rules as a function and not as a value, so each call looks at the scene type
// current at that moment. Title and profile count as not in play.
bool heroIsInPlay() {
    const ReservedClassType showing = WyFadeTransition::sharedManager()->getCurrentType();
    return showing == ReservedClassType::hub || showing == ReservedClassType::battle;
}

void wireScenes() {
    ConsentFlow::setIntroFactory(IntroScene::scene);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::title, TitleAniScene::createScene);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::profile, ProfileScene::scene);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::hub, StatusScene::scene);
    WyFadeTransition::sharedManager()->setSceneFactory(ReservedClassType::battle, GameScene::scene);
}

}  // namespace

void wireGame() {
    wireLanguage();
    connectRules(heroIsInPlay);
    wireScenes();
}

}  // namespace dusk
