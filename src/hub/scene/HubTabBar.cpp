/*
 * Builds the hub's row of tabs and keeps two things about them current: which one is lit and which
 * carry a "new" mark. A tab's place in `tabs_` is the number of its `HubPanel`, so `tabOf` and
 * `panelOf` are plain index lookups in opposite directions. The marks are read from the shared
 * `NewMarks` when the bar is built, and opening a page clears both the mark and its flag.
 */
#include "hub/scene/HubTabBar.h"

#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "hub/scene/TabMenuItem.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

struct TabPlace {
    const char* textId;
    float x;  ///< from the window's middle
};

/// In the order of `HubPanel`, after the home panel.
constexpr TabPlace places[] = {{"g_equip", -380.16f}, {"g_hero", -126.72f}, {"g_hire", 126.72f}, {"g_talent", 380.16f}};
constexpr float tabY = 44;

using NewMarks = GameDataManager::NewMarks;

struct MarkedTab {
    HubPanel panel;
    bool NewMarks::*flag;
};

constexpr MarkedTab markedTabs[] = {
    {HubPanel::items, &NewMarks::item},
    {HubPanel::spells, &NewMarks::spell},
    {HubPanel::companions, &NewMarks::companion},
};

NewMarks& newMarks() {
    return GameDataManager::sharedManager()->newMarks;
}

}  // namespace

HubTabBar* HubTabBar::create(const Handler& onTab) {
    return makeAutoreleased<HubTabBar>(onTab);
}

HubTabBar::HubTabBar(const Handler& onTab) {
    const auto addTab = [&](const std::string& caption, Vec2 position) {
        // Counted before the tab is added: the hidden home tab gets 1, and the four in `places`
        // get 2 to 5.
        const int value = static_cast<int>(tabs_.size()) + 1;
        tabs_.emplace_back(place(this, TabMenuItem::create(caption, onTab, value, TabMenuItem::Style::hub), position));
    };

    setPosition({});
    addTab(" ", {});
    tabs_.front()->setVisible(false);
    for (const auto& [textId, x] : places) addTab(localized(textId), {winCenter().x + x, tabY});
    showNewMarks();
}

TabMenuItem* HubTabBar::tabOf(HubPanel panel) const {
    const auto index = static_cast<std::size_t>(panel == HubPanel::costumes ? HubPanel::spells : panel);
    return index < tabs_.size() ? tabs_[index].get() : nullptr;
}

std::optional<HubPanel> HubTabBar::panelOf(const Node* tab) const {
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        if (tabs_[index].get() == tab) return static_cast<HubPanel>(index);
    }
    return std::nullopt;
}

void HubTabBar::light(HubPanel panel) {
    // Null for a panel without a tab, and then every tab that is not inert goes out.
    const TabMenuItem* lit = tabOf(panel);
    for (const auto& tab : tabs_) {
        if (tab->getSelectedIndex() == TabMenuItem::inert) continue;
        tab->setSelectedIndex(tab.get() == lit ? TabMenuItem::on : TabMenuItem::off);
    }
}

void HubTabBar::showNewMarks() {
    for (const auto& [panel, flag] : markedTabs) tabOf(panel)->showNewMark(newMarks().*flag);
    // Comes after the loop, which would otherwise hide this mark again when the item flag is
    // false. The exchange uses up `firstEntry`, so the next bar does not show it.
    if (std::exchange(newMarks().firstEntry, false)) tabOf(HubPanel::items)->showNewMark(true);
}

void HubTabBar::clearNewMark(HubPanel opened) {
    for (const auto& [panel, flag] : markedTabs) {
        if (panel != opened || !tabOf(panel)->hasNewMark()) continue;
        tabOf(panel)->showNewMark(false);
        newMarks().*flag = false;
    }
}

}  // namespace dusk
