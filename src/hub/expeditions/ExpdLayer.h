#pragma once

#include <vector>

#include "hub/expeditions/ExpdPanel.h"
#include "popup/PopUpLayer.h"

namespace dusk {

/// The expedition popup: a panel for each of the first three areas, which the hub binds to them. It has no close
/// button: the hub's back button, which stays in front of it, serves as one.
class ExpdLayer : public PopUpLayer {
public:
    /// `onButton` gets the button that was pressed. `enableBackButton` is told whenever the menu is switched.
    static ExpdLayer* create(const ExpdPanel::ButtonHandler& onButton, std::function<void(bool)> enableBackButton);

    /// The panels' buttons are its menu.
    void setLayerMenu(bool enabled) override;
    void refreshPanels();
    const std::vector<RefPtr<ExpdPanel>>& getPanels() const { return panels_; }
    /// The panel whose button that is; null for any other sender.
    ExpdPanel* checkClickPanelBtn(const Node* sender) const;

private:
    void initExpd(const ExpdPanel::ButtonHandler& onButton);
    void makePanel() override;

    std::vector<RefPtr<ExpdPanel>> panels_;
    std::function<void(bool)> enableBackButton_;
};

}  // namespace dusk
