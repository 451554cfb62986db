#pragma once

#include "engine/ui/MenuItemToggle.h"
#include "framework/Layout.h"

namespace dusk {

/// The card of one save slot: how far its game has come and when it was last played, with a button to delete it.
class ProfileSlotMenuItem : public MenuItemToggle {
public:
    static ProfileSlotMenuItem* create(int slot, Handler onSelect, Handler onDelete);
    bool initWithIdx(int slot, Handler onSelect, Handler onDelete);

    /// Shows the slot as the save manager has it now.
    void setProfileData();
    void setHighlighted(bool highlighted) { setSelectedIndex(highlighted ? 1 : 0); }
    /// The delete button has a menu of its own, which the card's menu does not switch.
    void setDeleteEnabled(bool enabled) { deleteMenu_->setEnabled(enabled); }

private:
    void addLabels();
    void showEmptySlot();
    void showGame();

    int slot_ = 0;
    RefPtr<Sprite> world_;
    RefPtr<Sprite> portrait_;
    RefPtr<OutLineLabel> level_;
    RefPtr<OutLineLabel> stage_;
    RefPtr<OutLineLabel> message_;
    RefPtr<OutLineLabel> date_;
    RefPtr<OutLineLabel> time_;
    RefPtr<Menu> deleteMenu_;
};

}  // namespace dusk
