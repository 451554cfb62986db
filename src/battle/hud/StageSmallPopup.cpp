/*
 * Lays out a two-button question on the base layer's panel, with an optional fee line beneath the
 * text. Creation gives it the wording for a lost stage, and its owner may replace that afterwards.
 * The fee line starts hidden, and its visibility doubles as the switch for refreshing it, so it
 * must be shown before the popup opens for its text to be filled in.
 */
#include "battle/hud/StageSmallPopup.h"

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr float questionMargins = 168.96f;
constexpr float questionHeight = 110;
constexpr float feeMargins = 105.6f;
constexpr float feeY = 130;
constexpr float buttonSpread = 168.96f;
constexpr float buttonY = 67;

float questionSize(Global::Type language) {
    return language == Global::ja ? 24 : 26;
}

float feeSize(Global::Type language) {
    return language == Global::ko ? 22 : language == Global::ja ? 18 : 20;
}

}  // namespace

// The popup is autoreleased, so the caller must retain it or add it to a parent. onClose belongs
// to the right button and onSecond to the left; onFirst goes with the hidden second button.
StageSmallPopup* StageSmallPopup::create(Handler onClose, Handler onFirst, Handler onSecond) {
    auto* popup = makeAutoreleased<StageSmallPopup>();
    popup->initWithTarget(std::move(onClose), std::move(onFirst), std::move(onSecond));
    return popup;
}

bool StageSmallPopup::initWithTarget(Handler onClose, Handler onFirst, Handler onSecond) {
    // Must come first: the panel and buttons placed below come from the base layer.
    InfoLayer::initWithTarget(std::move(onClose), std::move(onFirst), std::move(onSecond));
    const Global::Type language = GlobalString::get().getGlobalType();
    const float width = panel_->getWidth();

    feeLabel_ = addLabel(panel_, " ", {width / 2, feeY},
                         {.size = feeSize(language),
                          .color = colors::body,
                          .box = {width - feeMargins, 0},
                          .vAlign = TextVAlignment::top});
    feeLabel_->setVisible(false);
    textLabel_ =
        addLabel(panel_, " ", panel_->getCenter(),
                 {.size = questionSize(language), .box = {width - questionMargins, 0}, .fit = {0, questionHeight}});

    // The buttons stand 168.96 to either side of the panel's middle, so their positions are 337.92
    // apart.
    closeButton_->setPosition(width / 2 + buttonSpread, buttonY);
    thirdButton_->setPosition(width / 2 - buttonSpread, buttonY);
    secondButton_->setVisible(false);
    reword(World::get()->inDungeon() ? "g_dungeon_defeat" : "g_hitDied", "g_retry", "g_check");
    return true;
}

void StageSmallPopup::reword(const char* question, const char* closeCaption, const char* thirdCaption) {
    textLabel_->setString(localized(question));
    closeButton_->setString(localized(closeCaption));
    thirdButton_->setString(localized(thirdCaption));
}

bool StageSmallPopup::setAnimateVisible(bool visible, Handler onHidden) {
    // The hero's gold may have changed since the popup was last shown.
    if (visible) refreshReviveFee();
    return InfoLayer::setAnimateVisible(visible, std::move(onHidden));
}

void StageSmallPopup::refreshReviveFee() {
    const GameObject* hero = World::get()->hero;
    if (!feeLabel_->isVisible() || !hero) return;
    // The values go in as fee, currency word, gold in hand, and the localized text must take them
    // in that order.
    feeLabel_->setString(formatText(localized("g_dungeon_revive_fee"), hero->getDungenStageReviveFee(),
                                    localized("g_gold"), hero->stat(Stat::gold)));
}

}  // namespace dusk
