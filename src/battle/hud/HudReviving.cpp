// Bringing the fallen hero back. Outside dungeons he revives by himself and paying cuts the wait short; in a dungeon
// he must pay, and the floor is lost if he does not.

#include "battle/hud/ControllerLayer.h"
#include "battle/hud/HudLayers.h"
#include "battle/hud/StageSmallPopup.h"
#include "battle/hud/controls/ReviveButtons.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "world/World.h"

namespace dusk {
namespace {

// Counted from the hero's death in a dungeon.
constexpr float offerOpensAfter = 1.5f;
constexpr float offerEndsAfter = 10;

// A death time that has passed revives the hero in the next step.
constexpr float longAgo = 0.1f;
constexpr float aMoment = 0.01f;

}  // namespace

void ControllerLayer::reviveBtn(Stat::Att currency) {
    GameObject& hero = *World::get()->hero;
    const int fee = checkReviveFee(currency);
    const bool paid = currency == Stat::gold ? hero.calcGold(-fee) : hero.calcCash(-fee);
    if (!paid) return toggleShop(currency);

    reviveButtons_->setVisible(false);
    hero.deathTime = longAgo;
    hero.addStatValue(Stat::paidRevives, ValuesType::base, 1);
}

void ControllerLayer::buildRevivePopup() {
    revivePopup_ = StageSmallPopup::create([this] { retryStage(); }, {}, [this] { defeat(); });
    revivePopup_->removeBlackBg();
    revivePopup_->reword("g_revive_question", "g_revive_caption", "g_giveUp");
    revivePopup_->showReviveFee();
    addHidden(this, revivePopup_.get(), hudZ::popups);
}

void ControllerLayer::followDungeonDeath(const GameObject& hero) {
    World& world = *World::get();
    if (!hero.isDead() || world.state == WorldState::defeatPending) {
        // A skill may revive him, or the floor be lost, while the offer stands.
        reviveWaitStart_ = noWait;
        world.reviveOffered = false;
        return closeRevivePopup();
    }
    if (world.state != WorldState::playing || world.reviveOffered) return;

    if (reviveWaitStart_ == noWait) reviveWaitStart_ = world.gameTime;
    if (world.gameTime > reviveWaitStart_ + offerOpensAfter && isTouchEnabled()) {
        toggleRevive();
        world.reviveOffered = !isTouchEnabled();
    }
}

bool ControllerLayer::hasReviveOfferRunOut() const {
    const World& world = *World::get();
    return reviveWaitStart_ != noWait && world.state == WorldState::playing &&
           world.gameTime >= reviveWaitStart_ + offerEndsAfter;
}

void ControllerLayer::toggleRevive() {
    const bool opening = !revivePopup_->isVisible();
    if (!revivePopup_->setAnimateVisible(opening)) return;
    if (!opening) reviveWaitStart_ = noWait;
    setControlsEnabled(!opening);
}

void ControllerLayer::closeRevivePopup() {
    if (revivePopup_->isVisible()) toggleRevive();
}

void ControllerLayer::payDungeonRevive() {
    World& world = *World::get();
    GameObject& hero = *world.hero;
    if (!hero.calcGold(-hero.getDungenStageReviveFee())) {
        if (world.state == WorldState::playing) toggleShopDungeon();
        return;
    }
    hero.deathTime = world.gameTime - aMoment;
    toggleRevive();
    QuorvelManager::getInstance()->SendAnalyticesWithTimestemp("DungeonEnter", "Continue",
                                                               toInt(hero.stat(Stat::reviveCount) + 1));
}

void ControllerLayer::defeat() {
    closeRevivePopup();
    World::get()->defeat();
}

}  // namespace dusk
