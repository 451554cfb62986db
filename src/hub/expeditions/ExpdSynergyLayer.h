#pragma once

#include <vector>

#include "popup/PopUpLayer.h"

namespace dusk {

struct HiredExpd;

/// Lists the traits that an area favours, each with the portraits of the companions who have it.
class ExpdSynergyLayer : public PopUpLayer {
public:
    static ExpdSynergyLayer* create(Handler onClose);

    /// Replaces what it shows.
    void showTraits(const std::vector<const HiredExpd*>& traits);
    /// Takes every trait's name and portraits off the panel.
    void removeArrays();

private:
    void makePanel() override { setPanel("se_popup.png"); }
    void addExplainLab(const HiredExpd& trait, float heightShare);
    void setSprElement(const HiredExpd& trait, float heightShare);

    RefPtr<Node> rows_;
};

}  // namespace dusk
