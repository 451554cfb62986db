/*
 * Walks the hub through tutorials, the review request, talents, warnings and a reward popup, and
 * takes a picture at each stop, once per language. Progress, seen tutorials and items are set
 * before the hub is entered, because entering decides which notices appear.
 */
#include "engine/settings/SettingsStore.h"
#include "hub/rewards/RewardLayer.h"
#include "state/items/ExItem.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

/// Leaves screenshots to look at. A missing picture or text fails the test.
class HubLook : public HubTest, public testing::WithParamInterface<const char*> {
protected:
    // For the language "de" the stop "home" is saved as hub_home_de, so the languages do not
    // overwrite each other.
    void shoot(const std::string& name) { player.screenshot("hub_" + name + "_" + GetParam()); }
};

TEST_P(HubLook, HomeTalentsAndNotices) {
    setLanguage(GetParam());
    hubGame::setTutorialsSeen(false);
    hubGame::clearStages(StageKind::normal, 2);
    enterHub();
    player.settle();
    shoot("tutorial");

    // A due tutorial would keep the review request from appearing, so all of them count as seen
    // here.
    hubGame::setTutorialsSeen(true);
    SettingsStore::getInstance()->setIntegerForKey("firstReview", 1);
    enterHub();
    player.settle();
    shoot("review");
    backAndSettle();
    shoot("new_game");

    hubGame::advance();
    hubGame::hero().setStat(Stat::exp, hubGame::hero().stat(Stat::needExp) * 0.6f);
    for (int cell = 0; cell < 30; ++cell) hubGame::hero().equipItem(hubGame::hero().inventory.itemAt(cell));
    enterHub();
    player.tap("g_talent");
    shoot("talents_info");
    for (const char* talent : {"pLifeUp1_grey.png", "pSpeedUp1_grey.png", "pDamageUp1_grey.png"}) {
        player.tap(talent);
        for (int rank = 0; rank < 5; ++rank) player.tap("g_rankUp");
    }
    player.tap("pDarkWave1_grey.png");
    player.tap("g_rankUp");
    shoot("talents");
    tapAndSettle("g_unlearn");
    shoot("talents_reset");
    tapAndSettle("g_no");
    player.tap("pCheatDeath1_grey.png");
    shoot("talents_locked");
    player.back();
    shoot("home");
}

TEST_P(HubLook, WarningsAndRewards) {
    setLanguage(GetParam());
    hubGame::setTutorialsSeen(true);
    hubGame::setLevel(1);
    const ExItem* items[] = {hubGame::giveItem(0), hubGame::giveItem(1)};
    enterHub();
    for (const char* button : {"g_button_label_dungeon", "g_button_label_defence"}) {
        tapAndSettle(button);
        shoot(std::string("warning_") + button);
        backAndSettle();
    }
    hub->togglePurchaseWarning(Stat::cash);
    player.settle();
    shoot("warning_cash");
    backAndSettle();

    // The callback closes whatever popup is on top when it runs, which is this one as long as
    // nothing is opened over it.
    auto* popup = RewardLayer::create([this] { hub->closePopup(hub->getTopPopup()); });
    for (const ExItem* item : items) popup->pushItem(*item);
    hub->openPopup(addHidden(hub, popup, StatusScene::popupZ));
    player.settle();
    shoot("reward");
}

// Names each test after its language instead of its index, so a failure tells which language it
// concerns.
INSTANTIATE_TEST_SUITE_P(Languages, HubLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace dusk
