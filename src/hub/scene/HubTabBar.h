#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Menu.h"
#include "hub/scene/HubPanel.h"

namespace dusk {

class TabMenuItem;

/// The tabs along the bottom of the hub, with their "new" marks. The hero tab stands for the spells and the costumes,
/// and the home panel's tab is never shown.
class HubTabBar : public Menu {
public:
    /// `onTab` gets the tab as its sender.
    static HubTabBar* create(const Handler& onTab);
    explicit HubTabBar(const Handler& onTab);

    /// Null for a panel that has no tab.
    TabMenuItem* tabOf(HubPanel panel) const;
    /// Nothing for a node that is not one of the tabs.
    std::optional<HubPanel> panelOf(const Node* tab) const;

    /// Lights that panel's tab and puts the others out.
    void light(HubPanel panel);
    /// The player has opened that page, so what was new on it no longer is.
    void clearNewMark(HubPanel panel);

private:
    void showNewMarks();

    std::vector<RefPtr<TabMenuItem>> tabs_;
};

}  // namespace dusk
