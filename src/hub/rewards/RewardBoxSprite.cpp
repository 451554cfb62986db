/*
 * Draws a chest as stacked sprites, fills it with an item or a range of cash, and pays the hero
 * when it opens. Filling only records the content and dresses the icon, which stays hidden.
 * Opening grants, saves and then animates, so the reward does not depend on the animation running
 * to its end. Vanishing and offering again leave the opened state as it was, so an opened box can
 * be shown in a later round without paying twice.
 */
#include "hub/rewards/RewardBoxSprite.h"

#include <utility>

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/Layout.h"
#include "framework/animation/ZoAnimation.h"
#include "hub/items/ItemSprite.h"
#include "state/items/ExItem.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

enum Depth { effectZ = -1, iconZ = 1, frontZ = 2, coverZ = 3 };

constexpr float boxScale = 0.85f;
constexpr float touchMargin = 5;
constexpr Vec2 amountPosition{48.576f, 72};
constexpr LabelStyle amountStyle{.size = 22, .box = {80.256f, 0}, .align = TextHAlignment::left};

constexpr float glowSeconds = 0.8f;
constexpr float vanishSeconds = 0.7f;
constexpr float moveDelay = 0.2f;
constexpr float moveSeconds = 0.8f;
constexpr float openedHeightShare = 0.4f;
// Equals moveDelay + moveSeconds, 0.2 + 0.8, so the cover starts to rise just as the box arrives.
// Half of the lift time has passed at 1 + 0.6 = 1.6 s, which is revealSeconds; change them
// together.
constexpr float liftDelay = 1;
constexpr float liftSeconds = 1.2f;
constexpr Vec2 coverLift{0, 120};
constexpr Vec2 iconLift{0, 80};

/// Null when the effect cannot be loaded.
ZoAnimation* addEffectBehind(Node* parent, const char* file) {
    ZoAnimation* effect = ZoAnimation::createWithParticleFile(file);
    return effect ? place(parent, effect, parent->getCenter(), effectZ) : nullptr;
}

ActionPtr lift(Vec2 offset, act::Timed fade) {
    using namespace act;
    return sequence({delay(liftDelay), spawn({sineOut(moveBy(liftSeconds, offset)), sineOut(std::move(fade))})});
}

}  // namespace

RewardBoxSprite* RewardBoxSprite::create() {
    auto* box = makeAutoreleased<RewardBoxSprite>();
    box->init();
    return box;
}

bool RewardBoxSprite::init() {
    setSpriteFrame("reward_box_back.png");
    setScale(boxScale);

    icon_ = addOpacitySprite(this, "icon_missing.png", getCenter(), iconZ);
    // Cancels the scale the icon inherits from the box: 0.85 * (1 / 0.85) = 1.
    icon_->setScale(1 / boxScale);
    amountLabel_ = addLabel(icon_, "", amountPosition, amountStyle, 1);
    icon_->setVisible(false);

    addSprite(this, "reward_box_front.png", getCenter(), frontZ);
    cover_ = addSprite(this, "reward_box_cover.png", getCenter(), coverZ);
    return true;
}

void RewardBoxSprite::setRewardCash(int least, int most) {
    item_ = nullptr;
    leastCash_ = least;
    mostCash_ = most;

    icon_->setSpriteFrame("ruby_s.png");
    if (badge_) std::exchange(badge_, nullptr)->removeFromParent();
    amountLabel_->setString("");
    resetBoxParticle();
}

// `item` must not be null. Only the pointer is kept, so the item has to stay alive until the box
// is opened or filled anew.
void RewardBoxSprite::setRewardItem(ExItem* item) {
    item_ = item;
    leastCash_ = mostCash_ = 0;

    icon_->setSpriteFrame(item->imageName);
    if (badge_) badge_->removeFromParent();
    badge_ = ItemSprite::addSubIcon(icon_, *item);
    amountLabel_->setString(std::to_string(item->level));
    resetBoxParticle();
}

void RewardBoxSprite::openBox() {
    // The flag is set before anything is granted, so a second call returns here and pays nothing.
    if (std::exchange(opened_, true)) return;

    grantReward();
    GameDataManager::sharedManager()->saveGameDataXML();
    animateOpening();
}

void RewardBoxSprite::grantReward() {
    GameObject& hero = *World::get()->hero;
    // Taking the pointer out makes getItem() null, so an owner that deletes the items of unopened
    // boxes cannot reach one already handed to the hero.
    if (ExItem* item = std::exchange(item_, nullptr)) {
        // Read first: an item that does not fit the bag is sold and gone.
        rewardName_ = item->displayName;
        rewardColor_ = ItemRank::getItemColor(item->rank);
        int soldGold = 0;
        if (hero.getExItem(item, soldGold)) GameDataManager::sharedManager()->newMarks.item = true;
    } else {
        // The + 1 brings in the upper end: for 100 to 150, below(51) yields 0 to 50, so 100 to 150
        // is won. Equal ends give exactly that amount. `most` must not be less than `least`.
        const int won = leastCash_ + random::below(mostCash_ - leastCash_ + 1);
        rewardName_ = localized("g_cash") + " " + std::to_string(won);
        hero.calcCash(won);
    }
}

void RewardBoxSprite::animateOpening() {
    using namespace act;
    const Vec2 middle = getParent()->pointAt(0.5f, openedHeightShare);
    runAction(sequence({delay(moveDelay), sineOut(moveTo(moveSeconds, middle))}));
    // Hidden for good, because the box's opacity reaches it again whenever the box fades.
    cover_->runAction(sequence({lift(coverLift, fadeOut(liftSeconds)), hide()}));

    // Made transparent before it is made visible; otherwise the icon would show at full strength
    // during the one-second delay before its fade.
    icon_->setOpacity(0);
    icon_->setVisible(true);
    icon_->runAction(lift(iconLift, fadeIn(liftSeconds)));

    removeBoxParticle();
    addEffectBehind(icon_, "rewardOpen.plist");
}

void RewardBoxSprite::vanishBox() {
    removeBoxParticle();
    // The opening hides the cover only at its end, after 2.2 s. A box that vanishes sooner needs
    // it hidden here.
    if (opened_) cover_->setVisible(false);
    runAction(act::sineOut(act::fadeOut(vanishSeconds)));
}

void RewardBoxSprite::offerAgain(Vec2 position) {
    // A move or fade still running would overwrite the position and opacity set below.
    stopAllActions();
    setPosition(position);
    setOpacity(255);
    if (opened_) cover_->setVisible(false);
    resetBoxParticle();
    flashBoxParticle();
}

bool RewardBoxSprite::checkContainsPoint(Vec2 point) const {
    // Anything short of full opacity counts as vanished, so a box that is still fading cannot be
    // chosen either.
    if (opened_ || getOpacity() != 255 || !isRunning() || !isVisibleInTree()) return false;

    const Vec2 corner = convertToWorldSpace({});
    return Rect{corner.x - touchMargin, corner.y - touchMargin, getWidth() + touchMargin, getHeight() + touchMargin}
        .contains(point);
}

void RewardBoxSprite::showRewardName(OutLineLabel* label) const {
    label->setString(rewardName_);
    label->setColor(rewardColor_);
}

void RewardBoxSprite::resetBoxParticle() {
    removeBoxParticle();
    idleEffect_ = addEffectBehind(this, "rewardBox.plist");
    if (idleEffect_) idleEffect_->setOpacity(0);
}

void RewardBoxSprite::flashBoxParticle() {
    if (!idleEffect_) return;
    idleEffect_->setOpacity(255);
    idleEffect_->runAfter(glowSeconds, [this] { stopBoxParticle(); });
}

void RewardBoxSprite::stopBoxParticle() {
    if (idleEffect_) idleEffect_->stopParticle();
}

void RewardBoxSprite::removeBoxParticle() {
    if (idleEffect_) std::exchange(idleEffect_, nullptr)->removeFromParent();
}

}  // namespace dusk
