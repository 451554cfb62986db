/*
 * Polls the world once per frame and turns its texts and queued pick-ups into labels. The world is
 * the mailbox: a text is taken out as it is read, and a pick-up leaves the queue when a notice
 * shows it. The notices are made once in init and reused as they become free.
 */
#include "battle/alerts/AlertLayer.h"

#include <algorithm>
#include <utility>

#include "battle/alerts/ItemAlert.h"
#include "engine/actions/Actions.h"
#include "framework/Layout.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr float alertY = 490;
// A text of more than one line keeps its lines flush left.
constexpr LabelStyle alertStyle{
    .size = 36, .color = {255, 0, 0}, .align = TextHAlignment::left, .vAlign = TextVAlignment::top};
constexpr Vec2 debugFromTwoThirds{-42.24f, 580};
constexpr LabelStyle debugStyle{.size = 28, .align = TextHAlignment::left, .vAlign = TextVAlignment::top};

bool isFree(const RefPtr<ItemAlert>& notice) {
    return notice->isFree();
}

}  // namespace

AlertLayer* AlertLayer::create() {
    auto* layer = makeAutoreleased<AlertLayer>();
    layer->init();
    return layer;
}

AlertLayer::AlertLayer() = default;

AlertLayer::~AlertLayer() = default;

bool AlertLayer::init() {
    alertLabel_ = addLabel(this, World::noText, {getWidth() / 2, alertY}, alertStyle);
    alertLabel_->setOpacity(0);
    debugLabel_ = addLabel(this, World::noText, pointAt(2.f / 3, 0) + debugFromTwoThirds, debugStyle);
    for (RefPtr<ItemAlert>& notice : notices_) notice = place(this, ItemAlert::create(), {});
    scheduleUpdate(1);
    return true;
}

void AlertLayer::update(float) {
    World& world = *World::get();
    // The exchange empties the mailbox, so a text is handled once, and the same text written again
    // later starts a new fade.
    if (world.alertText != World::noText) setAlert(std::exchange(world.alertText, World::noText));
    if (world.debugText != World::noText) setDebug(std::exchange(world.debugText, World::noText));
    startNextNotice();
    // Tested after startNextNotice, so a notice begun in this frame counts as busy. If the sixth
    // pick-up starts while others still show, it gets step 5, not 0.
    if (std::all_of(notices_.begin(), notices_.end(), isFree)) stackCount_ = 0;
}

void AlertLayer::startNextNotice() {
    std::deque<PickData>& picks = World::get()->pickQueue;
    const auto notice = std::find_if(notices_.begin(), notices_.end(), isFree);
    if (picks.empty() || notice == notices_.end()) return;
    (*notice)->show(picks.front(), stackCount_++);
    // Removed only after show has read it, since show receives a reference to the front element.
    picks.pop_front();
}

void AlertLayer::setAlert(const std::string& text) {
    if (text != alertLabel_->getString()) alertLabel_->setString(text);
    // An earlier fade would go on lowering the opacity that the next line restores.
    alertLabel_->stopAllActions();
    alertLabel_->setOpacity(255);
    alertLabel_->runAction(act::sequence({act::delay(0.5f), act::sineOut(act::fadeOut(1))}));
}

void AlertLayer::setDebug(const std::string& text) {
    if (text != debugLabel_->getString()) debugLabel_->setString(text);
}

}  // namespace dusk
