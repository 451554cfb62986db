#pragma once

#include <vector>

#include "front/profile/MoreGameLayer.h"
#include "front/profile/ProfileSlotMenuItem.h"

namespace dusk {

class Scene;

/// The three save slots, to start or to delete, and the way out of the game.
/// The highlighted slot is always the save manager's current one.
class ProfileScene : public Layer {
public:
    static Scene* scene();
    bool init() override;

    void onKeyReleased(KeyCode key) override;

private:
    void addTitle();
    void addMainMenu();
    void addPopups();

    void highlightCurrentSlot();
    void selectSlot(int slot);
    void startGame();
    void askToDelete(int slot);
    void deleteSlot();
    void changeMoreGameScene();
    static void exitGame();

    void toggleDeleteLayer() { toggle(*deletePopup_); }
    void toggleMoreGameLayer() { toggle(*exitPopup_); }
    void toggle(PopUpLayer& popup);
    void setMenusEnabled(bool enabled);

    RefPtr<Menu> menu_;
    std::vector<RefPtr<ProfileSlotMenuItem>> cards_;  ///< by slot
    RefPtr<ConfirmLayer> deletePopup_;
    RefPtr<MoreGameLayer> exitPopup_;
    int slotToDelete_ = 0;
};

}  // namespace dusk
