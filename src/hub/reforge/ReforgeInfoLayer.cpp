/*
 * Builds the popup for rolling values anew and keeps the state of the roll that waits in it. The
 * buttons call the page's handlers, and the page answers through the setters. setPendingResult
 * stores a roll and marks it undecided; showLines then settles whether it can be applied, and
 * marks it decided if not, so it has to be called second. The decided flag drives the arrow, and
 * it also lets the popup close while the question about leaving is still fading.
 */
#include "hub/reforge/ReforgeInfoLayer.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "popup/ConfirmLayer.h"

namespace dusk {
namespace {

// From the middle of the panel's bottom edge.
constexpr Vec2 decidePosition{-380.16f, 84};
constexpr Vec2 closePosition{451.968f, 454};
constexpr Vec2 goldPosition{105.6f, 84};
constexpr Vec2 cashPosition{337.92f, 84};

constexpr LabelStyle titleStyle{.size = 26, .box = {316.8f, 0}};
constexpr LabelStyle nameStyle{.size = 26, .box = {316.8f, 0}, .fit = {0, 60}};
constexpr LabelStyle priceStyle{.size = 26, .fit = {70, 0}};
constexpr Size rollCaptionRoom{84, 0};

constexpr int arrowZ = 2;
constexpr int exitCheckZ = 10;
// The glow and the exit question are both children of the popup, so the flash lies in front of the
// question too.
constexpr int glowZ = 100;

constexpr float bobSeconds = 0.5f;
constexpr float bobRate = 0.5f;
constexpr float flashInSeconds = 0.1f;
constexpr float flashOutSeconds = 0.4f;

}  // namespace

ReforgeInfoLayer* ReforgeInfoLayer::create(Handler onClose, Handler onDecide, Handler onCash, Handler onGold) {
    auto* popup = makeAutoreleased<ReforgeInfoLayer>();
    popup->initReforge(std::move(onClose), std::move(onDecide), std::move(onCash), std::move(onGold));
    return popup;
}

// initReforge uses the panel directly after initWithTarget, so it has to exist by the time that
// call returns.
void ReforgeInfoLayer::makePanel() {
    setPanel("window_03.png");
}

bool ReforgeInfoLayer::initReforge(Handler onClose, Handler onDecide, Handler onCash, Handler onGold) {
    initWithTarget(std::move(onClose));
    addButtons(std::move(onDecide), std::move(onCash), std::move(onGold));
    addApplyArrow();

    addLabel(panel_, localized("g_reforge"), panel_->pointAt(0.5f, 0.875f), titleStyle);
    // The blank name, the missing icon and the prices of -1 stand in until the page calls
    // setSubject and setPrices.
    nameLabel_ = addLabel(panel_, " ", panel_->pointAt(0.25f, 0.73f), nameStyle);
    picture_ = addOpacitySprite(panel_, "icon_missing.png", panel_->pointAt(0.15f, 0.535f));
    // The table gets the panel's size because it places its cells by fractions of its own size,
    // which then match those of the panel.
    table_ = place(panel_, ReforgeTable::create(panel_->getContentSize()), {});

    glow_ = addOpacitySprite(this, "reforge_glow.png", panel_->getPosition(), glowZ);
    glow_->setOpacity(0);
    exitCheck_ = ConfirmLayer::create(
        localized("g_reforge_exit_warning"), [this] { toggleAcceptExitLayer(); }, [this] { toggleExitCheckLayer(); });
    addHidden(this, exitCheck_.get(), exitCheckZ);
    // Has to follow addApplyArrow, as it hides the arrow.
    setUseApplyBtn(true);
    return true;
}

void ReforgeInfoLayer::addButtons(Handler onDecide, Handler onCash, Handler onGold) {
    makeMenu();
    // Puts the menu's origin at the middle of the panel's bottom edge, from which the button
    // positions are measured.
    menu_->setPosition(panel_->pointAt(0.5f, 0));
    decideButton_ = addSmallButton("g_reforge_decide", decidePosition, std::move(onDecide));
    addButton(menu_, " ", captionSize, ButtonPictures::pair("button_rect_close"), closePosition,
              [this] { closeInvoke(); });

    goldButton_ = addRollButton("button_gold.png", goldPosition, std::move(onGold));
    cashButton_ = addRollButton("button_ruby.png", cashPosition, std::move(onCash));
    goldPriceLabel_ = addLabel(goldButton_, "-1", goldButton_->pointAt(0.4f, 0.5f), priceStyle, 1);
    cashPriceLabel_ = addLabel(cashButton_, "-1", cashButton_->pointAt(0.4f, 0.5f), priceStyle, 1);
}

// The caption moves to three quarters of the width and shrinks to fit there, which leaves the left
// part to the price that addButtons centres at 0.4.
ZoMenuItemImage* ReforgeInfoLayer::addRollButton(const std::string& frame, Vec2 position, Handler handler) {
    auto* button = addButton(menu_, localized("g_reforge"), captionSize, {frame}, position, std::move(handler));
    button->getLabel()->setPosition(button->pointAt(0.75f, 0.5f));
    button->getLabel()->fitInto(rollCaptionRoom);
    return button;
}

void ReforgeInfoLayer::addApplyArrow() {
    using namespace act;
    applyArrow_ = addSprite(panel_, "applyArrow.png", panel_->pointAt(0.25f, 0.17f), arrowZ);
    // The arrow goes half its width to the right and the same way back, so it does not drift: one
    // 80 wide swings by 40.
    const Vec2 swing{applyArrow_->getWidth() / 2, 0};
    applyArrow_->runAction(
        forever({easeIn(moveBy(bobSeconds, swing), bobRate), easeOut(moveBy(bobSeconds, -swing), bobRate)}));
}

bool ReforgeInfoLayer::setAnimateVisible(bool visible, Handler onHidden) {
    // Closing has to wait while the question fades in, since that could not be taken along.
    if (!visible && exitCheck_->isAnimating() && !decided_) return false;
    // If the base class refuses the change, the question is left as it is and the caller learns of
    // it by the false.
    if (!PopUpLayer::setAnimateVisible(visible, std::move(onHidden))) return false;

    // Runs on opening as well, so the popup never starts with an old question showing.
    exitCheck_->setAnimateVisible(false);
    return true;
}

void ReforgeInfoLayer::setSubject(const std::string& pictureFrame, const std::string& name, Color3 nameColor) {
    picture_->setSpriteFrame(pictureFrame.empty() ? "icon_missing.png" : pictureFrame);
    // Takes away what was hung on the picture for the previous subject.
    picture_->removeAllChildren();
    nameLabel_->setString(name);
    nameLabel_->setColor(nameColor);
}

void ReforgeInfoLayer::setPrices(int gold, int cash) {
    goldPrice_ = gold;
    cashPrice_ = cash;
    setReforgeBtnString();
}

void ReforgeInfoLayer::setReforgeBtnString() {
    goldPriceLabel_->setString(std::to_string(goldPrice_));
    cashPriceLabel_->setString(std::to_string(cashPrice_));
}

void ReforgeInfoLayer::showLines(const std::vector<ReforgeLine>& lines, bool worthApplying) {
    table_->show(lines);

    // One better line is enough, even if the others got worse.
    const bool improves = std::ranges::count(lines, ReforgeLine::Change::better, &ReforgeLine::change) > 0;
    // Without a pending roll nothing can be applied, whatever worthApplying says.
    const bool applicable = !pending_.empty() && (improves || worthApplying);
    setClickableApplyBtn(applicable);
    // Works in one direction only: a result that can be applied keeps the undecided mark that
    // setPendingResult gave it.
    if (!applicable) setUseApplyBtn(true);
}

void ReforgeInfoLayer::setPendingResult(StatMap values) {
    pending_ = std::move(values);
    setUseApplyBtn(false);
    // A roll that follows quickly would otherwise have two flashes pulling at the same opacity.
    glow_->stopAllActions();
    glow_->runAction(act::sequence({act::fadeIn(flashInSeconds), act::fadeOut(flashOutSeconds)}));
}

// The apply button keeps its state here; it is the next showLines that turns it off, because the
// pending result is then empty.
void ReforgeInfoLayer::clearPendingResult() {
    pending_.clear();
    setUseApplyBtn(true);
}

// Flag and arrow change only here, so that the arrow shows exactly while a result is undecided.
void ReforgeInfoLayer::setUseApplyBtn(bool decided) {
    decided_ = decided;
    applyArrow_->setVisible(!decided);
}

void ReforgeInfoLayer::toggleExitCheckLayer() {
    const bool asking = !exitCheck_->isVisible();
    // The menu is off while the question shows. It changes only if the question really did, so
    // that a refused toggle does not leave the two out of step.
    if (exitCheck_->setAnimateVisible(asking)) setLayerMenu(!asking);
}

void ReforgeInfoLayer::toggleAcceptExitLayer() {
    if (!exitCheck_->isVisible()) return;

    toggleExitCheckLayer();
    // Has to come before closing: the question is still fading out, and setAnimateVisible would
    // refuse to hide an undecided popup.
    setUseApplyBtn(true);
    closeInvoke();
}

void ReforgeInfoLayer::back() {
    if (exitCheck_->isVisible()) return toggleExitCheckLayer();
    closeInvoke();
}

}  // namespace dusk
