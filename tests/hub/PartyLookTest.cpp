/*
 * Walks through the pages for companions, costumes and expeditions once per language and saves a
 * picture at each stop. The constructor prepares what the tests share: the language, an advanced
 * game, rolled values for every companion and the first two companions equipped. The tests then
 * change companions and areas through their managers and tap their way to each page, so the order
 * of taps decides what a picture shows.
 */
#include "hub/expeditions/ExpdInvenNode.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

/// Leaves screenshots of the companions, costumes and expeditions to look at. A missing picture or text fails the test.
class PartyLook : public HubTest, public testing::WithParamInterface<const char*> {
protected:
    PartyLook() {
        setLanguage(GetParam());
        hubGame::advance();
        for (CpHiredMan& each : companions) each.applyRoll(each.reforgeData(0.1f, 0.3f));
        HiredManManager::get().equip(&companions[0], 0);
        HiredManManager::get().equip(&companions[1], 1);
    }

    // The language at the end of the name keeps the runs from overwriting each other's pictures.
    void shoot(const std::string& name) { player.screenshot(name + "_" + GetParam()); }

    // Refers to the manager's own list, so changes made through it reach the game. It is bound
    // before the constructor body runs, which already uses it.
    std::vector<CpHiredMan>& companions = HiredManManager::get().companions();
};

TEST_P(PartyLook, Companions) {
    ExpdManager::get().areas().front().dispatch({&companions[4], &companions[5]});
    enterHub();
    tapAndSettle("g_hire");
    // Opens every companion although only three are saved, because a missing picture or text on
    // the others should fail too. Locked companions have a portrait of their own: a locked golem
    // is hired_golem_.png.
    for (const CpHiredMan& companion : companions) {
        const std::string name = companion.uniqueId();
        tapAndSettle("hired_" + name + (companion.unlocked ? ".png" : "_.png"));
        if (name == "ranger" || name == "golem" || name == "valkyrie") shoot("companions_" + name);
    }
    tapAndSettle("hire_lock.png");
    shoot("companions_slot");
    backAndSettle();
    tapAndSettle("hired_spearman.png");
    tapAndSettle("g_reforge");
    tapAndSettle("button_gold.png");
    shoot("companions_reforge");
}

TEST_P(PartyLook, CompanionBeforeTheRechargeRoll) {
    CpHiredMan& swordsman = companions[0];
    // Edits a copy of the roll and applies it again, which leaves the third reforge option without
    // a value. Both pages have to cope with that gap.
    StatMap roll = swordsman.rolledValues;
    roll.erase(swordsman.definition->reforgeOptions[2].attribute);
    swordsman.applyRoll(roll);
    enterHub();
    tapAndSettle("g_hire");
    tapAndSettle("hired_swordsman.png");
    shoot("companions_unrolled");
    tapAndSettle("g_reforge");
    shoot("companions_reforge_unrolled");
}

TEST_P(PartyLook, Costumes) {
    enterHub();
    tapAndSettle("g_hero");
    tapAndSettle("g_shop_tab_costumes");
    tapAndSettle("costume_warlock_B.png");
    shoot("costumes_offer");
    tapAndSettle("button_medium.png");
    shoot("costumes_worn");
    tapAndSettle("g_reforge");
    tapAndSettle("button_ruby.png");
    shoot("costumes_reforge");
}

TEST_P(PartyLook, Expeditions) {
    std::vector<CpExpdArea>& areas = ExpdManager::get().areas();
    // Comes before the dispatches, which use companions up to index 8. Those at 0 and 1 are
    // equipped by the constructor and stay out of them, and nobody is sent to two areas.
    hubGame::hireCompanions(9);
    areas[1].dispatch({&companions[3], &companions[4], &companions[5]});
    areas[2].dispatch({&companions[2], &companions[6], &companions[7], &companions[8]});
    areas[2].state = CpExpdArea::State::finished;
    for (int i = 0; i < 20; ++i) areas[2].addSynergy(Expd::expd_human);
    enterHub();
    tapAndSettle("g_button_label_expedition");
    shoot("expeditions");
    tapAndSettle("g_expd_take_reward");
    shoot("expeditions_reward");
    backAndSettle();

    // Clearing first leaves area 0 with exactly the three traits added next.
    areas[0].clearSynergy();
    for (const auto trait : {Expd::expd_weapon, Expd::expd_rangedAttack, Expd::expd_cure}) areas[0].addSynergy(trait);
    tapAndSettle(player.findAll("g_expd_btn_challenge").back());
    for (const int index : {0, 1}) {
        player.doubleTap(hub->getExpeditionPage()->getInvenSpriteBySlotIdx(index));
        player.settle();
    }
    shoot("expeditions_party");
    tapAndSettle("00_expedition_hero.png");
    shoot("expeditions_synergy");
    backAndSettle();
    tapAndSettle("g_expd_start");
    shoot("expeditions_warning");
}

// GoogleTest accepts only letters, digits and underscores in these names, so the language strings
// must keep to them.
INSTANTIATE_TEST_SUITE_P(Languages, PartyLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace dusk
