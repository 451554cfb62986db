/*
 * Puts two tabs on a page, spells and costumes, with the page's own one lit. Tapping the other
 * plays a sound and calls the function given at creation, which does the actual switching; tapping
 * the own tab changes nothing.
 */
#include "hub/inventory/HeroSubTabs.h"

#include <utility>

#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "hub/scene/TabMenuItem.h"

namespace dusk {
namespace {

// From the window's middle.
constexpr float spellsX = -407.728f;
constexpr float costumesX = -259.888f;
constexpr float tabY = 590;

}  // namespace

HeroSubTabs* HeroSubTabs::create(Tab own, std::function<void()> showOtherPage) {
    return makeAutoreleased<HeroSubTabs>(own, std::move(showOtherPage));
}

HeroSubTabs::HeroSubTabs(Tab own, std::function<void()> showOtherPage)
    : own_(own), showOtherPage_(std::move(showOtherPage)) {
    setPosition({});
    addTab(Tab::spells, "g_spell", spellsX);
    addTab(Tab::costumes, "g_shop_tab_costumes", costumesX);
}

void HeroSubTabs::addTab(Tab tab, const char* textId, float x) {
    const auto onTap = [this, tab](Node* sender) { selectPage(static_cast<TabMenuItem*>(sender), tab); };
    auto* item = TabMenuItem::create(localized(textId), onTap, static_cast<int>(tab) + 1, TabMenuItem::Style::plain);
    item->setLit(tab == own_);
    place(this, item, {winCenter().x + x, tabY});
}

void HeroSubTabs::selectPage(TabMenuItem* item, Tab tab) {
    // The light follows own_, not the tap, so the other tab stays dark here.
    item->setLit(tab == own_);
    if (tab == own_) return;

    playSound("ui_select_tab");
    // Called last, so nothing of this object is used after the page has been switched.
    showOtherPage_();
}

}  // namespace dusk
