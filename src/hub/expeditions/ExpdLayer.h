#pragma once

#include <vector>

#include "hub/expeditions/ExpdPanel.h"
#include "popup/PopUpLayer.h"

namespace dusk {

/// The expedition popup: a panel for each of the first three areas. The back key closes it.
class ExpdLayer : public PopUpLayer {
public:
    /// `onButton` gets the area whose button was pressed.
    static ExpdLayer* create(const ExpdPanel::AreaHandler& onButton);

    /// The panels' buttons are its menu.
    void setLayerMenu(bool enabled) override;
    void refreshPanels();
    const std::vector<RefPtr<ExpdPanel>>& getPanels() const { return panels_; }

private:
    void initExpd(const ExpdPanel::AreaHandler& onButton);
    void makePanel() override;

    std::vector<RefPtr<ExpdPanel>> panels_;
};

}  // namespace dusk
