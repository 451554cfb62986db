/*
 * Keeps a row of tabs in step through one shared list of plain pointers. Each tab starts in a list
 * of its own, linking moves it into another's, and `activate` resets the others in the list.
 */
#include "framework/buttons/ZoTabMenuItem.h"

#include "data/text/GlobalString.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

constexpr float captionSize = 24;
constexpr int notChosen = 1;

}  // namespace

ZoTabMenuItem* ZoTabMenuItem::create(const std::string& caption, Handler handler,
                                     const std::vector<MenuItem*>& subItems) {
    return makeAutoreleased<ZoTabMenuItem>(caption, std::move(handler), subItems);
}

ZoTabMenuItem::ZoTabMenuItem(const std::string& caption, Handler handler, const std::vector<MenuItem*>& subItems)
    : MenuItemToggle(std::move(handler), subItems), group_(std::make_shared<std::vector<ZoTabMenuItem*>>(1, this)) {
    auto* label = OutLineLabel::createWithTTF(caption, GlobalString::get().getBoldFontName(), captionSize);
    caption_ = place(this, label, getCenter(), 1);
}

ZoTabMenuItem::~ZoTabMenuItem() {
    // The list does not own its tabs, so each must take itself out before it dies.
    std::erase(*group_, this);
}

void ZoTabMenuItem::insertLinkedItem(ZoTabMenuItem* tab) {
    // Leaving the old list first also prevents a double entry when `tab` is linked here already.
    std::erase(*tab->group_, tab);
    tab->group_ = group_;
    group_->push_back(tab);
    tab->setSelectedIndex(notChosen);
}

void ZoTabMenuItem::activate() {
    if (!isEnabled()) return;
    selectNext();
    for (ZoTabMenuItem* tab : *group_) {
        if (tab != this) tab->setSelectedIndex(notChosen);
    }
    // The handler comes last, when all tabs show their new state and the loop over the list is
    // over.
    MenuItemToggle::activate();
}

void ZoTabMenuItem::setOpacity(std::uint8_t opacity) {
    MenuItemToggle::setOpacity(opacity);
    caption_->setOpacity(opacity);
}

}  // namespace dusk
