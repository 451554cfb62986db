/*
 * Shows one sub-item as its child and passes its own enabled and selected state on to it. Adding,
 * stepping and choosing all go through `setSelectedIndex`.
 */
#include "engine/ui/MenuItemToggle.h"

namespace dusk {

MenuItemToggle* MenuItemToggle::create(Handler handler, const std::vector<MenuItem*>& subItems) {
    return makeAutoreleased<MenuItemToggle>(std::move(handler), subItems);
}

MenuItemToggle::MenuItemToggle(Handler handler, const std::vector<MenuItem*>& subItems) : MenuItem(std::move(handler)) {
    for (MenuItem* item : subItems) addSubItem(item);
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    subItems_.emplace_back(item);
    setSelectedIndex(index_);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // Stored before the check, so an index set too early takes effect once `addSubItem` has added
    // that entry.
    index_ = index;
    if (index < 0 || index >= std::ssize(subItems_) || subItems_[index].get() == shown_.get()) return;

    removeChild(shown_, false);
    shown_ = subItems_[index];
    setContentSize(shown_->getContentSize());
    shown_->setPosition(getCenter());
    // Behind captions and marks, whichever was added first.
    addChild(shown_, -1);
    // Named with its class because the constructor gets here too, through `addSubItem`.
    MenuItemToggle::showState();
}

void MenuItemToggle::selectNext() {
    // Wraps round: with three sub-items, 2 is followed by 0.
    if (!subItems_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(subItems_.size()));
}

void MenuItemToggle::activate() {
    // Steps first, so the handler sees the new index.
    if (isEnabled()) selectNext();
    MenuItem::activate();
}

void MenuItemToggle::showState() {
    if (!shown_) return;
    shown_->setEnabled(isEnabled());
    shown_->setSelected(isSelected());
}

}  // namespace dusk
