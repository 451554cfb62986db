#pragma once

#include <functional>

#include "data/stats/Stat.h"
#include "engine/ui/Menu.h"

namespace dusk {

class ZoMenuItemImage;

/// The hero's gold and cash at the top of the hub. Each is also a button, the shortcut to its tab of the shop.
class MoneyDisplay : public Menu {
public:
    using CurrencyHandler = std::function<void(Stat::Att)>;

    static MoneyDisplay* create(const CurrencyHandler& onTap);
    explicit MoneyDisplay(const CurrencyHandler& onTap);

    /// Shows what the hero has now.
    void refresh();

private:
    RefPtr<ZoMenuItemImage> goldButton_;
    RefPtr<ZoMenuItemImage> cashButton_;
};

}  // namespace dusk
