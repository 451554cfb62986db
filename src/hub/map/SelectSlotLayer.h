#pragma once

#include "popup/SlotPopup.h"

namespace dusk {

struct StageRecord;

/// The last step before a battle: the stage's title, its goal and the start button.
class SelectSlotLayer : public SlotPopup {
public:
    static SelectSlotLayer* create(const std::string& caption, Handler onStart, Handler onClose);
    bool initWithCaption(const std::string& caption, Handler onStart, Handler onClose) override;

    void setPopupWithSlot(const std::string& title, const StageRecord& stage);

private:
    RefPtr<OutLineLabel> title_;
    RefPtr<OutLineLabel> goal_;
};

}  // namespace dusk
