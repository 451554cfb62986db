#pragma once

#include "popup/InfoLayer.h"

namespace dusk {

/// The battle's small question with two answers: the close button on the right and the third button on the left.
/// As it comes it offers to retry a lost stage; the HUD rewords it for a dungeon's revive and for its next floor.
class StageSmallPopup : public InfoLayer {
public:
    static StageSmallPopup* create(Handler onClose, Handler onFirst, Handler onSecond);
    using InfoLayer::initWithTarget;
    bool initWithTarget(Handler onClose, Handler onFirst, Handler onSecond) override;
    bool setAnimateVisible(bool visible, Handler onHidden = {}) override;

    /// All three are text ids.
    void reword(const char* question, const char* closeCaption, const char* thirdCaption);
    /// Adds the dungeon's revive fee and the hero's gold under the question.
    void showReviveFee() { feeLabel_->setVisible(true); }
    void refreshReviveFee();

protected:
    void makePanel() override { setPanel("window_confirm.png"); }

private:
    RefPtr<OutLineLabel> feeLabel_;
};

}  // namespace dusk
