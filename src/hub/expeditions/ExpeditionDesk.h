#pragma once

#include "engine/core/Ref.h"

namespace dusk {

class CpExpdArea;
class ExpdLayer;
class ExpdRewardLayer;
class Node;
class StatusScene;

/// The hub's side of the expeditions: it counts them down, and does what the buttons of the expedition popup ask,
/// which is to prepare, cancel or collect one. A cancelled or collected expedition is saved at once.
class ExpeditionDesk {
public:
    /// Adds the expedition popup and the reward popup to the hub, hidden, and has the hub bind each panel to its area.
    explicit ExpeditionDesk(StatusScene& hub);
    ~ExpeditionDesk();

    // The hub's operations of the same names.

    void toggleExpdLayer();
    void selectExpdBtn(Node* sender);
    void toggleExpdRewardLayer();
    /// Every frame: finishes the expeditions whose time is up.
    void update();

private:
    void prepare(CpExpdArea& area);
    void collect(CpExpdArea& area);
    /// Brings the party home and saves.
    void endExpedition(CpExpdArea& area);

    StatusScene& hub_;
    RefPtr<ExpdLayer> popup_;
    RefPtr<ExpdRewardLayer> rewardPopup_;
};

}  // namespace dusk
