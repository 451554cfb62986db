#pragma once

#include <vector>

#include "engine/ui/Handler.h"
#include "framework/widgets/OpacitySprite.h"

namespace dusk {

class ExItem;
class Menu;
class OutLineLabel;
class RewardBoxSprite;
class ZoMenuItemImage;

/// The popup in which the player opens one of several reward boxes, and one more for each video that he watches.
///
/// It hears of videos only while it is on the screen. One that never answers leaves the popup to be confirmed.
class BoxChoice : public OpacitySprite {
public:
    /// A null item is a box of cash. The confirm button works once.
    static BoxChoice* create(const std::vector<ExItem*>& contents, Handler onConfirm);
    BoxChoice();
    ~BoxChoice() override;

    /// Opens the closed box at this window point, unless this round's box has been chosen.
    void chooseAt(Vec2 point);

    void onEnter() override;
    void onExit() override;

private:
    void addBoxes(const std::vector<ExItem*>& contents);
    void addButtons(Handler onConfirm);
    Vec2 placeOfBox(size_t index) const;
    void setRewardItemName(const RewardBoxSprite& box);
    void checkAgainItem();
    void againChoiceItem();

    std::vector<RefPtr<RewardBoxSprite>> boxes_;
    RefPtr<OutLineLabel> title_;
    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> againButton_;
    bool chosen_ = false;
};

}  // namespace dusk
