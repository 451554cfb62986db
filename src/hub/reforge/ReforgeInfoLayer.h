#pragma once

#include <string>
#include <vector>

#include "data/stats/StatMap.h"
#include "hub/reforge/ReforgeTable.h"
#include "popup/PopUpLayer.h"

namespace dusk {

class ConfirmLayer;

/// The popup in which the values of an item, a costume or a companion are rolled anew.
///
/// It only shows: the page fills it, takes the price, rolls and applies. A roll waits as the pending result until it is
/// applied or the popup is opened again.
class ReforgeInfoLayer : public PopUpLayer {
public:
    /// A roll paid in cash skips this share of the range.
    static constexpr float cashRollFloor = 0.3f;

    static ReforgeInfoLayer* create(Handler onClose, Handler onDecide, Handler onCash, Handler onGold);
    bool initReforge(Handler onClose, Handler onDecide, Handler onCash, Handler onGold);
    /// The question about leaving goes with the popup, however that is closed.
    bool setAnimateVisible(bool visible, Handler onHidden = {}) override;

    // What the page fills in

    void setSubject(const std::string& pictureFrame, const std::string& name, Color3 nameColor = colors::white);
    OpacitySprite* getPicture() const { return picture_; }
    void setPrices(int gold, int cash);
    int getGoldPrice() const { return goldPrice_; }
    int getCashPrice() const { return cashPrice_; }
    /// Fills the table. The pending result can be applied if it makes a line better or the page says that it is
    /// `worthApplying` all the same; one that cannot counts as decided.
    void showLines(const std::vector<ReforgeLine>& lines, bool worthApplying = false);

    // The roll

    /// Empty when nothing was rolled.
    const StatMap& getPendingResult() const { return pending_; }
    /// Flashes; the result then waits for a decision.
    void setPendingResult(StatMap values);
    void clearPendingResult();
    bool isDecided() const { return decided_; }
    /// While the result is not decided, an arrow points at the apply button.
    void setUseApplyBtn(bool decided);

    void setClickableApplyBtn(bool clickable) { decideButton_->setEnabled(clickable); }
    void setClickableGoldBtn(bool clickable) { goldButton_->setEnabled(clickable); }
    void setClickableCashBtn(bool clickable) { cashButton_->setEnabled(clickable); }

    /// Shows or hides the question whether to leave a result behind.
    void toggleExitCheckLayer();
    /// Its yes: closes the popup and applies nothing.
    void toggleAcceptExitLayer();
    /// The back key: the question's no while the question shows, else what the close button does, so that a roll that
    /// was paid for is never thrown away without asking.
    void back();

private:
    void makePanel() override;
    void addButtons(Handler onDecide, Handler onCash, Handler onGold);
    ZoMenuItemImage* addRollButton(const std::string& frame, Vec2 position, Handler handler);
    void addApplyArrow();
    void setReforgeBtnString();

    StatMap pending_;
    bool decided_ = true;
    int goldPrice_ = 0;
    int cashPrice_ = 0;

    RefPtr<OpacitySprite> picture_;
    RefPtr<OutLineLabel> nameLabel_;
    RefPtr<ReforgeTable> table_;
    RefPtr<ZoMenuItemImage> decideButton_;
    RefPtr<ZoMenuItemImage> goldButton_;
    RefPtr<ZoMenuItemImage> cashButton_;
    RefPtr<OutLineLabel> goldPriceLabel_;
    RefPtr<OutLineLabel> cashPriceLabel_;
    RefPtr<Sprite> applyArrow_;
    RefPtr<OpacitySprite> glow_;
    RefPtr<ConfirmLayer> exitCheck_;
};

}  // namespace dusk
