#pragma once

namespace dusk {

/// What the hub can show under its bars, one at a time. The first five are also the places of their tabs.
enum class HubPanel {
    home = 0,
    items = 1,
    spells = 2,
    companions = 3,
    talents = 4,
    map = 5,
    costumes = 8,
    expeditionParty = 9,
};

inline constexpr HubPanel allHubPanels[] = {HubPanel::home,       HubPanel::items,          HubPanel::spells,
                                            HubPanel::companions, HubPanel::talents,        HubPanel::map,
                                            HubPanel::costumes,   HubPanel::expeditionParty};

}  // namespace dusk
