/*
 * Shows the hero's gold and cash as two buttons whose captions are the amounts. The constructor
 * builds both from their `Counter` records and fills them at once, so the world's hero must exist
 * by then. The amounts do not follow the hero by themselves: whoever changes them calls `refresh`.
 */
#include "hub/scene/MoneyDisplay.h"

#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "world/World.h"

namespace dusk {
namespace {

struct Counter {
    Stat::Att currency;
    const char* frame;
    // From the window's right edge to the button's position.
    float fromRight;
    float captionShift;
};

constexpr Counter goldCounter{Stat::gold, "gold_icon_frame.png", 179.52f, 0};
constexpr Counter cashCounter{Stat::cash, "ruby_icon_frame.png", 375.936f, 6.336f};
constexpr float counterY = 596;
constexpr float captionSize = 24;
constexpr Vec2 captionPlace{0.6f, 0.53f};  ///< as fractions of the button
constexpr float captionWidthShare = 0.62f;

ZoMenuItemImage* addCounter(Menu* menu, const Counter& counter, const MoneyDisplay::CurrencyHandler& onTap) {
    // The handler and the currency are copied into the callback, since it outlives the references
    // passed in here.
    auto* button = addButton(menu, "", captionSize, {counter.frame}, {winSize().width - counter.fromRight, counterY},
                             [onTap, currency = counter.currency] { onTap(currency); });
    // The amount stands right of the button's middle, at 0.6 of its width, and the cash one 6.336
    // further right.
    button->getLabel()->setPosition(button->pointAt(captionPlace.x, captionPlace.y) + Vec2{counter.captionShift, 0});
    button->getLabel()->fitInto({button->getWidth() * captionWidthShare, 0});
    return button;
}

std::string amountOf(Stat::Att currency) {
    return std::to_string(toInt(World::get()->hero->stat(currency)));
}

}  // namespace

MoneyDisplay* MoneyDisplay::create(const CurrencyHandler& onTap) {
    return makeAutoreleased<MoneyDisplay>(onTap);
}

MoneyDisplay::MoneyDisplay(const CurrencyHandler& onTap)
    : goldButton_(addCounter(this, goldCounter, onTap)), cashButton_(addCounter(this, cashCounter, onTap)) {
    setPosition({});
    refresh();
}

void MoneyDisplay::refresh() {
    goldButton_->setString(amountOf(Stat::gold));
    cashButton_->setString(amountOf(Stat::cash));
}

}  // namespace dusk
