#pragma once

#include <array>
#include <functional>

#include "data/stats/Stat.h"
#include "engine/core/Ref.h"

namespace dusk {

class Menu;
class Node;
class ZoMenuItemImage;

/// What it costs now, in gold or cash, to cut the hero's wait short. It rises with every revive paid in the stage.
int checkReviveFee(Stat::Att currency);

/// The two buttons under the revive gauge, with which the player pays in gold or in cash.
class ReviveButtons {
public:
    ReviveButtons(Node& parent, const std::function<void(Stat::Att currency)>& onPay);
    ~ReviveButtons();

    /// They name the present fees each time that they appear.
    void setVisible(bool visible);
    void setEnabled(bool enabled);

private:
    RefPtr<Menu> menu_;
    std::array<RefPtr<ZoMenuItemImage>, 2> buttons_;
};

}  // namespace dusk
