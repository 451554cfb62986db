/*
 * Shows one button per currency for cutting the hero's wait short, each with its price. The price
 * is worked out from the hero's paid revives when the row appears, and the payment handler asks
 * the same function again when a button is pressed. The payment itself is left to that handler.
 */
#include "battle/hud/controls/ReviveButtons.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int goldFeeStep = 5000;
constexpr int cashFeeStep = 50;
constexpr int mostFeeSteps = 20;

struct Offer {
    Stat::Att currency;
    const char* icon;
    float offset;  ///< From the middle, in button widths.
};
// Matched to the buttons by index, so it needs an entry for each of them.
constexpr Offer offers[] = {{Stat::gold, "gold_s.png", -0.6f}, {Stat::cash, "ruby_s.png", 0.6f}};

constexpr float menuY = 80;
constexpr float captionSize = 24;
constexpr Vec2 iconPlace{0.25f, 0.405f};
constexpr float iconScale = 0.5f;

}  // namespace

// The fee grows by one step per paid revive: the first costs 5000 gold or 50 cash, the third 15000
// or 150. From the twentieth on it stays at 100000 or 1000. Without a hero it is one step.
int checkReviveFee(Stat::Att currency) {
    const GameObject* hero = World::get()->hero;
    const int steps = hero ? std::clamp(toInt(hero->stat(Stat::paidRevives) + 1), 1, mostFeeSteps) : 1;
    return (currency == Stat::gold ? goldFeeStep : cashFeeStep) * steps;
}

ReviveButtons::ReviveButtons(Node& parent, const std::function<void(Stat::Att)>& onPay) : menu_(addMenu(&parent)) {
    menu_->setPosition(winCenter().x, menuY);
    menu_->setVisible(false);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Offer& offer = offers[i];
        ZoMenuItemImage* button = addButton(menu_, " ", captionSize, {"ingame_button.png"}, {},
                                            [onPay, currency = offer.currency] { onPay(currency); });
        button->getLabel()->setHorizontalAlignment(TextHAlignment::center);
        button->setPositionX(offer.offset * button->getWidth());
        addSprite(button, offer.icon, button->pointAt(iconPlace.x, iconPlace.y), 1)->setScale(iconScale);
        buttons_[i] = button;
    }
}

ReviveButtons::~ReviveButtons() = default;

void ReviveButtons::setVisible(bool visible) {
    // Prices are rebuilt only when the row goes from hidden to shown, so repeated calls while it
    // is up cost no text work.
    if (visible && !menu_->isVisible()) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setString(formatText(localized("g_revive_fee"), checkReviveFee(offers[i].currency)));
        }
    }
    menu_->setVisible(visible);
}

void ReviveButtons::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

}  // namespace dusk
