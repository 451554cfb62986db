/*
 * Queues two items in a reward popup and checks that each tap on g_getItem moves on to the next,
 * and that the popup is hidden once the last has been taken.
 */
#include "hub/rewards/RewardLayer.h"
#include "state/items/ExItem.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

using RewardPopup = HubTest;

TEST_F(RewardPopup, ShowsItsItemsInTurnAndClosesAfterTheLast) {
    const ExItem* items[] = {hubGame::giveItem(0), hubGame::giveItem(1)};
    enterHub();
    auto* popup = RewardLayer::create([this] { hub->closePopup(hub->getTopPopup()); });
    for (const ExItem* item : items) popup->pushItem(*item);
    hub->openPopup(addHidden(hub, popup, StatusScene::popupZ));
    player.settle();

    for (const ExItem* item : items) {
        EXPECT_TRUE(player.sees(item->displayName));
        tapAndSettle("g_getItem");
    }
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace dusk
