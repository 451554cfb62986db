/*
 * Keeps one item pressed on behalf of one finger, from touch to release. Every event looks for the
 * item afresh with `itemAt`, and `press` alone changes which item is held and selected.
 */
#include "engine/ui/Menu.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace dusk {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = makeAutoreleased<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setPosition(getCenter());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listenToTouches(TouchMode::swallowing);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // `touch_` is not reset on release, so whether that finger is still down decides if a new one
    // is accepted.
    if (Director::getInstance().getInput().isDown(touch_)) return false;
    press(itemAt(touch.location));
    if (pressed_) touch_ = touch.id;
    return pressed_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id == touch_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != touch_) return;
    // Let go before the handler runs, as it may change or remove the menu. The item activated is
    // the one under the finger now, which need not be the one first pressed.
    press(nullptr);
    if (const RefPtr<MenuItem> item = itemAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == touch_) press(nullptr);
}

void Menu::onExit() {
    press(nullptr);
    touch_ = noTouch;
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 location) {
    if (!enabled_ || !isVisibleInTree()) return nullptr;
    const auto& children = getSortedChildren();
    // Backwards, so that the last in sorted order wins where items overlap.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_.get()) return;
    if (pressed_) pressed_->setSelected(false);
    pressed_ = item;
    if (item) item->setSelected(true);
}

}  // namespace dusk
