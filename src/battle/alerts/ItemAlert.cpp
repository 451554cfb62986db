/*
 * Shows one pick-up as a label with an icon attached, and hides again by itself. The caller looks
 * for a notice whose isFree is true and calls show, which fills in the content and starts the
 * movement and the fades. No flag marks a notice as busy; the label's running actions do.
 */
#include "battle/alerts/ItemAlert.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "framework/Layout.h"
#include "world/PickData.h"

namespace dusk {
namespace {

constexpr float fontSize = 28;
constexpr float iconScale = 0.7f;
constexpr float overlayInset = 0.7f;

// Shares of the window.
constexpr float column = 0.55f;
// In a window 640 high the label rises 12.8 units from start to rest and then sinks 51.2. Each
// step lifts the whole path by 3.2.
constexpr float startRow = 0.71f;
constexpr float restRow = 0.73f;
constexpr float endRow = 0.65f;
constexpr float rowPerStep = 0.005f;

constexpr float riseSeconds = 0.2f;
constexpr float restSeconds = 3;
constexpr float sinkSeconds = 1;

// Lasts 4.2 s with the durations that show passes in: 0.2 to come, 3 to stay and 1 to go. Movement
// and fades share it and so end together.
ActionPtr comeAndGo(act::Timed come, act::Timed go) {
    return act::sequence({act::exponentialOut(come), act::delay(restSeconds), act::sineOut(go)});
}

}  // namespace

ItemAlert* ItemAlert::create() {
    auto* notice = makeAutoreleased<ItemAlert>();
    notice->init();
    return notice;
}

bool ItemAlert::init() {
    label_ = addLabel(this, localized("g_getItem"), {}, {.size = fontSize});
    // Keeps the notice unseen until its first show.
    label_->setOpacity(0);
    icon_ = addOpacitySprite(label_, "icon_missing.png", {});
    icon_->setScale(OutLineLabel::ResizeRatio * iconScale);
    overlay_ = addHidden(icon_, OpacitySprite::createWithSpriteFrameName("subicon_adventurer.png"));
    overlay_->setPosition(icon_->getWidth() - overlayInset * overlay_->getWidth(),
                          overlayInset * overlay_->getHeight());
    return true;
}

bool ItemAlert::isFree() const {
    return label_->getNumberOfRunningActions() == 0;
}

// Meant for a free notice: nothing here stops actions that are still running, so a second call
// would add its movement to the first.
void ItemAlert::show(const PickData& pick, int step) {
    fill(pick);
    const auto at = [step](float row) {
        return Vec2{column * winSize().width, (row + rowPerStep * static_cast<float>(step)) * winSize().height};
    };
    setZOrder(0);
    label_->setPosition(at(startRow));
    label_->runAction(comeAndGo(act::moveTo(riseSeconds, at(restRow)), act::moveTo(sinkSeconds, at(endRow))));
    // Label and icon each get a fade of their own, while only the label is moved, since the icon
    // is its child and goes along.
    for (Node* part : std::initializer_list<Node*>{label_, icon_}) {
        part->runAction(comeAndGo(act::fadeIn(riseSeconds), act::fadeOut(sinkSeconds)));
    }
}

void ItemAlert::fill(const PickData& pick) {
    switch (pick.kind) {
        case PickData::Kind::gold:
            icon_->setSpriteFrame("gold_s.png");
            label_->setString(formatText(localized("g_pick_gold"), pick.gold));
            break;
        case PickData::Kind::cash:
            icon_->setSpriteFrame("ruby_s.png");
            label_->setString(formatText(localized("g_pick_cash"), pick.cash));
            break;
        case PickData::Kind::item:
            icon_->setSpriteFrame(pick.image);
            label_->setString(localized("g_getItem"));
            break;
    }
    // Placed after the switch because it depends on the new frame's width and the new text's
    // height. An icon 60 wide at a ratio of 1 sits at x = -30.
    icon_->setPosition(-0.5f * icon_->getWidth() * OutLineLabel::ResizeRatio, 0.5f * label_->getHeight());
    // Set on every fill, because a reused notice may still show the overlay of an earlier item.
    overlay_->setVisible(pick.kind == PickData::Kind::item && !pick.overlay.empty());
    if (overlay_->isVisible()) overlay_->setSpriteFrame(pick.overlay);
}

}  // namespace dusk
