#pragma once

#include <memory>
#include <string>

#include "engine/ui/MenuItemToggle.h"

namespace dusk {

/// A captioned toggle in a group of linked tabs. Sub-item 1 is the look of a tab that is not chosen.
class ZoTabMenuItem : public MenuItemToggle {
public:
    static ZoTabMenuItem* create(const std::string& caption, Handler handler, const std::vector<MenuItem*>& subItems);
    ZoTabMenuItem(const std::string& caption, Handler handler, const std::vector<MenuItem*>& subItems);
    ~ZoTabMenuItem() override;

    /// Links `tab` with this one and with all that are linked to it, and makes it look not chosen.
    void insertLinkedItem(ZoTabMenuItem* tab);

    /// If enabled: advances this tab, sets the linked ones to index 1, then activates as any toggle does.
    void activate() override;
    void setOpacity(std::uint8_t opacity) override;

private:
    RefPtr<Node> caption_;
    std::shared_ptr<std::vector<ZoTabMenuItem*>> group_;  ///< this tab included
};

}  // namespace dusk
