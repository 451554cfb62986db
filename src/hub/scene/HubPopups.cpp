// The hub: its own popups, and what the back key does to any popup.

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/settings/SettingsStore.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "front/options/GoogleOptionLayer.h"
#include "front/options/MainOptionLayer.h"
#include "hub/home/SceneMainNode.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/rewards/FreeRewardItemLayer.h"
#include "hub/scene/StatusScene.h"
#include "hub/scene/TutorialQueue.h"
#include "hub/shop/PurchaseWarningLayer.h"
#include "hub/shop/ShopLayer.h"
#include "platform/QuorvelManager.h"
#include "popup/BigConfirmLayer.h"
#include "popup/CloseLayer.h"

namespace dusk {
namespace {

constexpr float warningSize = 28;
constexpr float reviewSize = 42;
constexpr Color3 shortageColor{245, 245, 30};

constexpr const char* hasReviewedKey = "isUseReview";
/// The values of the settings through which a battle asks for the review prompt.
constexpr int reviewDue = 1;
constexpr int reviewOffered = 2;

// Takes a request at most once: a stored 1 becomes 2 and gives true. Any other value gives false
// and is left alone, so nothing more is offered under this key until it is set to 1 again.
bool takeReviewRequest(const char* key) {
    SettingsStore* settings = SettingsStore::getInstance();
    if (settings->getIntegerForKey(key) != reviewDue) return false;

    settings->setIntegerForKey(key, reviewOffered);
    return true;
}

}  // namespace

// Creates the popups hidden, once, to be shown and hidden later. Each gets its own toggle as close
// handler, so its buttons also go through closePopup() and popups_ stays in step with what is on
// screen.
void StatusScene::buildPopups() {
    shop_ = addHidden(this, ShopLayer::create(localized("g_shop"), this, [this] { toggleShopLayer(); }), popupZ);
    buildServicePopups();
    tutorials_ = std::make_unique<TutorialQueue>(*this);
    dungeonWarning_ = addLevelWarning("g_dungeon_need_level", dungeonLevel, [this] { toggleDungeonWarningLayer(); });
    defenceWarning_ = addLevelWarning("g_defence_need_level", defenceLevel, [this] { toggleDefenceWarningLayer(); });

    purchaseWarning_ = addHidden(this, PurchaseWarningLayer::create([this] { togglePurchaseWarning(); }), popupZ);
    purchaseWarning_->setContents(localized("g_shop_need_gold_alert"), warningSize);
    purchaseWarning_->getTextLabel()->setColor(shortageColor);
}

void StatusScene::buildServicePopups() {
    options_ = addHidden(this, MainOptionLayer::create([this] { toggleMainOption(); }), popupZ);
    options_->setRewardCallback([this] { refreshGoldStuffs(); });

    signIn_ = addHidden(this, GoogleOptionLayer::create([this] { toggleSignLayer(); }), popupZ);
    needSignIn_ = addHidden(signIn_, CloseLayer::create([this] { toggleNeedGamecenterLayer(); }));
    needSignIn_->setContents(localized("g_gamecenter_needlogin"), warningSize);

    review_ = BigConfirmLayer::create(
        "", [this] { callReview(); }, [this] { toggleReviewLayer(); });
    addHidden(this, review_.get(), popupZ);
    review_->getTextLabel()->setFontSize(reviewSize);
    review_->getTextLabel()->setString(localized("g_review_explain"));
}

CloseLayer* StatusScene::addLevelWarning(const char* textId, int level, std::function<void()> onClose) {
    auto* warning = CloseLayer::create(std::move(onClose));
    warning->setContents(formatText(localized(textId), level), warningSize);
    return addHidden(this, warning, popupZ);
}

// A popup may refuse to appear. It is then not pushed, as one that is not shown must not hold the
// input.
bool StatusScene::openPopup(PopUpLayer* popup) {
    if (!popup->setAnimateVisible(true)) return false;
    setNowPopLayerAndMenuEnable(popup);
    return true;
}

bool StatusScene::closePopup(PopUpLayer* popup) {
    // One that was covered by another is let go of at once; the input stays with the one on top.
    if (popup != getTopPopup()) return popups_.close(popup);
    // On a refusal the popup stays on the stack, and a later call can try again.
    if (!popup->setAnimateVisible(false)) return false;
    setNowPopLayerAndMenuEnable(nullptr);
    return true;
}

// Null pops whatever is on top, so a caller must first make sure that the popup it closes is the
// top one, as closePopup() does.
void StatusScene::setNowPopLayerAndMenuEnable(PopUpLayer* popup) {
    trackedTouch_ = noTouch;
    if (popup) {
        popups_.push(popup);
    } else {
        popups_.popTop();
    }
}

void StatusScene::toggleReviewLayer() {
    togglePopup(review_);
}

void StatusScene::toggleDungeonWarningLayer() {
    togglePopup(dungeonWarning_);
}

void StatusScene::toggleDefenceWarningLayer() {
    togglePopup(defenceWarning_);
}

bool StatusScene::togglePopup(PopUpLayer* popup) {
    return popup->isVisible() ? closePopup(popup) : openPopup(popup);
}

void StatusScene::toggleShopLayer(Stat::Att currency) {
    // Chosen before the toggle, so the shop opens on the right tab. Stat::none keeps the tab as it
    // was; any currency but gold leads to the cash tab.
    if (currency != Stat::none) shop_->selectTab(currency == Stat::gold ? ShopLayer::Tab::gold : ShopLayer::Tab::cash);
    togglePopup(shop_);
}

// Opens the warning, or closes it and goes on to the shop. The close handler passes no currency,
// so the lacking one is remembered: opened with Stat::cash, it shows the cash text, and closing it
// opens the shop on the cash tab. If the warning refuses to close, the shop stays shut.
void StatusScene::togglePurchaseWarning(Stat::Att currency) {
    if (purchaseWarning_->isVisible()) {
        if (closePopup(purchaseWarning_)) toggleShopLayer(lackingCurrency_);
        return;
    }
    if (currency != Stat::none) lackingCurrency_ = currency;
    const char* textId = lackingCurrency_ == Stat::cash ? "g_shop_need_cash_alert" : "g_shop_need_gold_alert";
    purchaseWarning_->setContents(localized(textId), warningSize);
    openPopup(purchaseWarning_);
}

void StatusScene::toggleMainOption() {
    if (options_->isVisible()) {
        closePopup(options_);
    } else if (openPopup(options_)) {
        // One button takes turns at leading to the video channel and to the social page.
        WyStandardUserDefaults::setBoolForKey("isYoutube", !WyStandardUserDefaults::getBoolForKey("isYoutube"));
        options_->checkYouBtn();
    }
}

void StatusScene::toggleSignLayer() {
    togglePopup(signIn_);
}

void StatusScene::toggleNeedGamecenterLayer() {
    // It is a child of the sign-in popup: without that, it would hold the input unseen.
    if (needSignIn_->isVisible() || getTopPopup() == signIn_) togglePopup(needSignIn_);
}

void StatusScene::offerReview() {
    const bool hasReviewed = SettingsStore::getInstance()->getBoolForKey(hasReviewedKey);
    // The first request is offered even to a player who has reviewed, the second only to one who
    // has not. At most one is taken per call: with both at 1, firstReview becomes 2 and
    // secondReview stays 1 for a later call.
    if (takeReviewRequest("firstReview") || (!hasReviewed && takeReviewRequest("secondReview"))) toggleReviewLayer();
}

void StatusScene::callReview() {
    closePopup(review_);
    // Records that the review page was asked for, not that a review was written.
    SettingsStore::getInstance()->setBoolForKey(hasReviewedKey, true);
    QuorvelManager::getInstance()->CallReviewPage();
}

void StatusScene::pushTutorial(const std::string& key, const std::string& textId, std::function<void()> callback) {
    tutorials_->pushTutorial({key, textId, std::move(callback)});
}

void StatusScene::showTutorial() {
    tutorials_->showTutorial();
}

// False means the text was seen before; the callback is then dropped without being called, so a
// caller that relies on it must do that work itself.
bool StatusScene::explainFirst(const std::string& key, const std::string& textId, std::function<void()> callback) {
    if (TutorialQueue::wasSeen(key)) return false;

    pushTutorial(key, textId, std::move(callback));
    showTutorial();
    return true;
}

// True when the key has been used up, even if the popup refused to close, so back() does not also
// leave the panel. A tutorial comes first, then the top popup; popups beneath it are not touched.
bool StatusScene::backLayer() {
    if (tutorials_->back()) return true;

    PopUpLayer* top = getTopPopup();
    if (!top) return false;

    // Options and shop first get the chance to close something of their own. Only when they report
    // false does the key reach the popup itself.
    if (top == options_ && options_->back()) return true;
    if (top == shop_ && shop_->closeSubLayer()) return true;

    // The free reward layer may be null, but `top` is not at this point, so equality also proves
    // that the pointer can be used.
    if (FreeRewardItemLayer* freeReward = home_->getFreeRewardLayer(); top == freeReward) {
        freeReward->back();
    } else if (auto* reforge = dynamic_cast<ReforgeInfoLayer*>(top)) {
        reforge->back();
    } else {
        closePopup(top);
    }
    return true;
}

}  // namespace dusk
