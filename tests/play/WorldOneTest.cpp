// A new player's first world, played from the title by touches alone: every stage is started on the map and won on
// the battle's controls, and the hub is used only for what the stages have earned.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "Thumbs.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/map/MapSelectNode.h"
#include "hub/map/SlotSprite.h"
#include "hub/rewards/RewardBoxSprite.h"
#include "hub/scene/StatusScene.h"
#include "hub/spells/SpellDetails.h"
#include "hub/spells/SpellInvenNode.h"
#include "state/items/ExItem.h"
#include "support/GameTest.h"
#include "world/World.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr int stagesInAWorld = 12;
/// Far longer than any stage of the first world lasts.
constexpr float mostStageSeconds = 600;
/// A person stops for a moment at each screen, which also keeps two taps from making a double tap.
constexpr float pause = 0.5f;
/// The victory is shown for a while before the stage-end screen slides in.
constexpr float spoilsSeconds = 4;

World& world() {
    return *World::get();
}

GameObject& hero() {
    return *world().hero;
}

/// As the scripted hero judges gear: a better series outweighs a few levels.
int worthOf(const ExItem* item) {
    constexpr int levelsPerSeries = 3;
    return item ? item->level + levelsPerSeries * item->series : -1;
}

SlotSprite* currentSlot(Node& node) {
    if (auto* slot = dynamic_cast<SlotSprite*>(&node)) {
        return slot->getState() == SelectedSlotState::current ? slot : nullptr;
    }
    for (const auto& child : node.getChildren()) {
        if (SlotSprite* slot = currentSlot(*child)) return slot;
    }
    return nullptr;
}

class WorldOne : public GameTest {
protected:
    void tapAndPause(Player::Target target) {
        player.tap(target);
        player.wait(pause);
    }

    /// Waits for the end of a scene change, and answers where it led.
    ReservedClassType arrive() {
        const WyFadeTransition& transition = *WyFadeTransition::sharedManager();
        EXPECT_TRUE(player.waitUntil([&] { return !transition.isChanging(); }));
        return transition.getCurrentType();
    }

    /// Plays the stage on the controls until it is decided, and answers whether it was won.
    bool fight() {
        EXPECT_TRUE(player.waitUntil([] { return world().state == WorldState::playing; }));
        Thumbs thumbs(player);
        const float start = world().gameTime;
        bool shot = false;
        while (world().state == WorldState::playing && world().gameTime < start + mostStageSeconds) {
            thumbs.play();
            if (!shot && world().gameTime > start + 20) {
                player.screenshot(fmt::format("world-one-{}-battle", stage_));
                shot = true;
            }
        }
        thumbs.letGo();
        return world().state == WorldState::victoryPending || world().state == WorldState::clearDone;
    }

    /// Goes through the counting, the reward popups and a choice of boxes, to the hub.
    void collectSpoils() {
        const WyFadeTransition& transition = *WyFadeTransition::sharedManager();
        ASSERT_TRUE(player.waitUntil([] { return world().stageEndLayer != nullptr; }));
        player.wait(spoilsSeconds);
        player.screenshot(fmt::format("world-one-{}-victory", stage_));
        for (int step = 0; step < 40 && !transition.isChanging(); ++step) {
            if (player.sees("g_confirm")) {
                tapAndPause("g_confirm");
            } else if (RewardBoxSprite* box = closedBox()) {
                tapAndPause(box);
            } else {
                tapAndPause(Vec2{600, 500});
            }
        }
        ASSERT_EQ(arrive(), ReservedClassType::hub);
        ASSERT_TRUE(player.waitFor("g_button_label_stage"));
        player.wait(pause);
    }

    RewardBoxSprite* closedBox() const {
        for (Node* node : player.findAll("reward_box_back.png")) {
            auto* box = dynamic_cast<RewardBoxSprite*>(node);
            if (box && !box->isOpened()) return box;
        }
        return nullptr;
    }

    StatusScene& hub() const {
        auto* hub = player.findNode<StatusScene>();
        if (!hub) throw std::logic_error("the hub is not shown");
        return *hub;
    }

    /// Reads every explanation and notice to its end, and declines what asks for more.
    void closePopups() {
        for (int step = 0; step < 20 && hub().getTopPopup(); ++step) {
            if (player.sees("g_confirm")) {
                tapAndPause("g_confirm");
            } else if (player.sees("g_no")) {
                tapAndPause("g_no");
            } else {
                player.back();
                player.wait(pause);
            }
        }
        ASSERT_EQ(hub().getTopPopup(), nullptr) << testing::PrintToString(player.texts());
    }

    void openTab(const char* tab) {
        tapAndPause(tab);
        closePopups();
    }

    /// Puts on whatever beats what is worn.
    void wearBetterItems() {
        openTab("g_equip");
        ItemInvenNode& page = *hub().getItemsPage();
        for (bool changed = true; changed;) {
            changed = false;
            for (const ExItem* item : hero().inventory.items()) {
                const BaseInvenSprite* icon = page.getInvenSprite(item);
                if (!icon || worthOf(item) <= worthOf(hero().inventory.equipment()[item->slot])) continue;
                tapAndPause(icon);
                tapAndPause("g_bEquip");
                closePopups();
                ASSERT_TRUE(hero().inventory.wears(item)) << item->displayName;
                ++itemsPutOn_;
                changed = true;
                break;
            }
        }
    }

    /// Buys the ranks of the equipped spells with the gold that is left. A learned spell takes a slot by itself.
    void trainSpells() {
        openTab("g_hero");
        SpellInvenNode& page = *hub().getSpellsPage();
        for (int slot = 0; slot < GameObject::spellSlotCount; ++slot) {
            const HeroSkill* spell = hero().spellSlots[slot];
            while (spell && canAffordUpgrade(*spell, hero())) {
                const int level = spell->level;
                tapAndPause(page.getEquipSpriteBySlotIdx(slot));
                tapAndPause("g_upgrade");
                tapAndPause("g_upgrade");
                closePopups();
                ASSERT_EQ(spell->level, level + 1) << spell->skill->name;
                ++ranksBought_;
            }
        }
    }

    void startOnTheMap(int number) {
        tapAndPause("g_button_label_stage");
        closePopups();
        SlotSprite* slot = currentSlot(*hub().getMapPage());
        ASSERT_TRUE(slot);
        ASSERT_EQ(slot->getStage().number, number);
        tapAndPause(slot);
        for (int step = 0; step < 5 && !player.sees("g_start"); ++step) tapAndPause("g_yes");
        tapAndPause("g_start");
        ASSERT_EQ(arrive(), ReservedClassType::battle);
    }

    int stage_ = 1;
    int itemsPutOn_ = 0;
    int ranksBought_ = 0;
};

TEST_F(WorldOne, IsWonFromANewGameByTouchesAloneWithWhatItEarns) {
    start();
    player.waitFor("title_bg.png");
    player.tap({600, 320});
    ASSERT_EQ(arrive(), ReservedClassType::battle);

    for (; stage_ <= stagesInAWorld; ++stage_) {
        if (stage_ > 1) startOnTheMap(stage_);
        if (HasFatalFailure()) return;
        ASSERT_EQ(world().currentStage.stage->number, stage_);
        ASSERT_TRUE(fight()) << "stage " << stage_ << " was lost";
        collectSpoils();
        if (HasFatalFailure()) return;

        closePopups();
        wearBetterItems();
        trainSpells();
        if (HasFatalFailure()) return;
        if (stage_ < stagesInAWorld) tapAndPause("g_hero");
    }

    player.screenshot("world-one-spells");
    tapAndPause("g_equip");
    player.screenshot("world-one-equipment");
    EXPECT_EQ(StageManager::get()->normalStages.at(stagesInAWorld - 1).progress, StageProgress::cleared);
    EXPECT_GT(itemsPutOn_, 0);
    EXPECT_GT(ranksBought_, 0);
}

}  // namespace
}  // namespace dusk
