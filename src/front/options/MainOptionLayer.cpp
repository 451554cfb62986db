/*
 * Swaps the main, reward and manual nodes in the panel, and lays the GDPR layer over them as a
 * child of the popup itself. A reward answer comes in through a receiver registered with
 * QuorvelManager, which shows the reward node and may credit the hero.
 */
#include "front/options/MainOptionLayer.h"

#include "framework/audio/ZoAudioEngine.h"
#include "front/options/FullConfigNode.h"
#include "front/options/ManualConfigNode.h"
#include "front/options/RewardConfigNode.h"
#include "platform/QuorvelManager.h"
#include "platform/consent/GDPRLayer.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {

MainOptionLayer* MainOptionLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<MainOptionLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

MainOptionLayer::MainOptionLayer() = default;

MainOptionLayer::~MainOptionLayer() {
    // The receiver captures this popup, so it must not stay registered after the popup is gone.
    QuorvelManager::getInstance()->clearReceivers(this);
}

bool MainOptionLayer::initWithTarget(Handler onClose) {
    BaseOptionLayer::initWithTarget(std::move(onClose));
    mainNode_ = addHidden(panel_, FullConfigNode::create(this));
    rewardNode_ = addHidden(panel_, RewardConfigNode::create(this));
    manualNode_ = addHidden(panel_, ManualConfigNode::create(this));
    gdprLayer_ = addHidden(this, GDPRLayer::create([this] { toggleGdpr(); }));
    setConfig(mainNode_);
    setLayerMenu(false);

    // Registered last, so that an answer finds every node built.
    QuorvelManager::getInstance()->setSupportRewardReceiver(
        this, [this](const std::string& answer) { checkRewardConfig(answer); });
    return true;
}

void MainOptionLayer::setLayerMenu(bool enabled) {
    BaseOptionLayer::setLayerMenu(enabled);
    mainNode_->setEnabled(enabled);
}

bool MainOptionLayer::back() {
    // Checked first, because the GDPR layer lies over whichever node is current and closing it
    // leaves that node in place.
    if (gdprLayer_->isVisible()) {
        toggleGdpr();
        return true;
    }
    if (getCurrentConfig() == mainNode_.get()) return false;
    changeFullConfig();
    return true;
}

void MainOptionLayer::checkYouBtn() {
    mainNode_->checkYouBtn();
}

void MainOptionLayer::changeFullConfig() {
    visiblePage(false);
    changeConfig(mainNode_);
}

void MainOptionLayer::changeManualConfig() {
    visiblePage(true);
    changeConfig(manualNode_);
}

void MainOptionLayer::toggleGdpr() {
    const bool opening = !gdprLayer_->isVisible();
    if (opening) {
        ZoAudioEngine::sharedEngine()->pauseBackgroundMusic();
    } else {
        ZoAudioEngine::sharedEngine()->resumeBackgroundMusic();
    }
    // The buttons beneath are off while the layer is open and on again once it closes.
    setLayerMenu(!opening);
    gdprLayer_->setVisible(opening);
}

void MainOptionLayer::checkRewardConfig(const std::string& answer) {
    visiblePage(false);
    changeConfig(rewardNode_);
    rewardNode_->setRewardMessage(answer);

    const std::optional<int> cash = RewardConfigNode::cashIn(answer);
    GameObject* hero = World::get()->hero;
    // The answer is already on the screen by now; without cash or a hero nothing is saved.
    if (!cash || !hero) return;
    hero->calcCash(*cash);
    GameDataManager::sharedManager()->saveGameDataXML();
    // Comes last, so the callback sees the new sum after it has been saved.
    if (onCredited_) onCredited_();
}

}  // namespace dusk
