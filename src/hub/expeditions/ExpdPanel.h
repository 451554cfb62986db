#pragma once

#include <functional>
#include <vector>

#include "framework/Layout.h"
#include "state/expeditions/CpExpdArea.h"

namespace dusk {

/// The frame that stands for a kind of expedition reward.
const char* rewardIcon(ExpdAreaRewardType::Kind kind);

/// One area in the expedition popup: what it takes and what it pays, who is there and for how long, and one button
/// whose meaning follows the area's state. It only shows, and `refresh` tells it when to look again.
class ExpdPanel : public OpacitySprite {
public:
    /// Gets the panel's button.
    using ButtonHandler = std::function<void(Node* sender)>;

    /// The area must outlive the panel.
    static ExpdPanel* create(CpExpdArea& area, const ButtonHandler& onButton);
    explicit ExpdPanel(CpExpdArea& area) : area_(area) {}

    /// Shows the area's state, party and remaining time. Cheap while nothing has changed.
    void refresh();
    void setMenuEnabled(bool enabled) { menu_->setEnabled(enabled); }
    ZoMenuItemImage* getButton() const { return button_; }
    CpExpdArea& getArea() const { return area_; }

private:
    void initPanel(const ButtonHandler& onButton);
    /// The point at that fraction of the height, where a centred text stands.
    Vec2 textPosition(float heightShare) const;
    void setExpdData();
    void addPartyIcons();
    void addRewardEntries();
    void changeProcess(CpExpdArea::State state);
    void setExpdHmImage();

    CpExpdArea& area_;
    CpExpdArea::State shownState_ = CpExpdArea::State::idle;
    std::int64_t shownSeconds_ = -1;

    RefPtr<Node> rewardList_;
    RefPtr<OutLineLabel> statusLabel_;
    RefPtr<OutLineLabel> remainingLabel_;
    std::vector<RefPtr<Sprite>> partyIcons_;
    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> button_;
};

}  // namespace dusk
