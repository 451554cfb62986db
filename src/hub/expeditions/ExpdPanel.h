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
///
/// It is made empty; the hub binds it to its area with `setExpdData`.
class ExpdPanel : public OpacitySprite {
public:
    /// Gets the panel's button.
    using ButtonHandler = std::function<void(Node* sender)>;

    static ExpdPanel* create(const ButtonHandler& onButton);

    /// Binds the panel to the area, which must outlive it, and shows what the area takes and pays.
    void setExpdData(CpExpdArea& area);
    /// Shows the area's state, party and remaining time. Cheap while nothing has changed.
    void refresh();
    void setMenuEnabled(bool enabled) { menu_->setEnabled(enabled); }
    ZoMenuItemImage* getButton() const { return button_; }
    /// Null until the panel is bound.
    CpExpdArea* getArea() const { return area_; }

private:
    void initPanel(const ButtonHandler& onButton);
    /// The point at that fraction of the height, where a centred text stands.
    Vec2 textPosition(float heightShare) const;
    void addPartyIcons();
    void addRewardEntries();
    void changeProcess(CpExpdArea::State state);
    void setExpdHmImage();

    CpExpdArea* area_ = nullptr;
    CpExpdArea::State shownState_ = CpExpdArea::State::idle;
    std::int64_t shownSeconds_ = -1;

    RefPtr<OutLineLabel> titleLabel_;
    RefPtr<OutLineLabel> durationLabel_;
    RefPtr<OutLineLabel> needLabel_;
    RefPtr<Node> rewardList_;
    RefPtr<OutLineLabel> statusLabel_;
    RefPtr<OutLineLabel> remainingLabel_;
    std::vector<RefPtr<Sprite>> partyIcons_;
    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> button_;
};

}  // namespace dusk
