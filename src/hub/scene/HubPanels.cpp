// The hub: which panel is shown, and keeping the panels up to date.

#include "engine/settings/SettingsStore.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/companions/HireInvenNode.h"
#include "hub/costumes/CostumeInvenNode.h"
#include "hub/expeditions/ExpdInvenNode.h"
#include "hub/home/SceneMainNode.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/map/MapSelectNode.h"
#include "hub/scene/HubTabBar.h"
#include "hub/scene/MoneyDisplay.h"
#include "hub/scene/StatusScene.h"
#include "hub/spells/SpellInvenNode.h"
#include "hub/talents/TalentTreeNode.h"
#include "platform/QuorvelManager.h"
#include "popup/CloseLayer.h"
#include "state/save/GameDataManager.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"

namespace dusk {
namespace {

struct Introduction {
    HubPanel panel;
    const char* key;
    const char* textId;
};

constexpr Introduction introductions[] = {
    {HubPanel::items, "firstEquip", "g_item_info"},
    {HubPanel::spells, "firstHero", "g_hero_info"},
    {HubPanel::companions, "firstHire", "g_hire_info"},
    {HubPanel::talents, "firstTalent", "g_tallent_info"},
};

constexpr int saveSlotsLoadingArt = 1;

}  // namespace

// Reaching the needed level exactly is enough. Kinds other than dungeon and defence need level 0.
bool StatusScene::isMapOpen(StageKind kind) {
    const int needed = kind == StageKind::dungeon ? dungeonLevel : kind == StageKind::defence ? defenceLevel : 0;
    return World::get()->hero->stat(Stat::level) >= needed;
}

TabMenuItem* StatusScene::getHeroTab() const {
    return tabBar_->tabOf(HubPanel::spells);
}

TabMenuItem* StatusScene::getCompanionsTab() const {
    return tabBar_->tabOf(HubPanel::companions);
}

// Covers every panel, whereas pageOf() gives null for home and map, which are not BaseInvenNodes.
// Callers that want page behaviour must check for that null.
Node* StatusScene::nodeOf(HubPanel panel) const {
    if (panel == HubPanel::home) return home_;
    if (panel == HubPanel::map) return mapPage_;
    return pageOf(panel);
}

BaseInvenNode* StatusScene::pageOf(HubPanel panel) const {
    switch (panel) {
        case HubPanel::items: return itemsPage_;
        case HubPanel::spells: return spellsPage_;
        case HubPanel::companions: return companionsPage_;
        case HubPanel::talents: return talentPage_;
        case HubPanel::costumes: return costumesPage_;
        case HubPanel::expeditionParty: return expeditionPage_;
        case HubPanel::home:
        case HubPanel::map: break;
    }
    return nullptr;
}

// Keeps one panel node attached at a time. The old node is found through panel_, so it must be
// detached before panel_ changes. Passing false to removeFromParent() spares its actions and
// timers, as the node will be shown again.
void StatusScene::showPanel(HubPanel panel) {
    trackedTouch_ = noTouch;
    nodeOf(panel_)->removeFromParent(false);
    panel_ = panel;
    addChild(nodeOf(panel), panelZ);

    // A panel without a tab hides the whole bar and brings the top menu back.
    const bool hasTab = tabBar_->tabOf(panel) != nullptr;
    tabBar_->setVisible(hasTab);
    tabBar_->light(panel);
    // The pages under the tabs have their own headings where the shop and its neighbours stand.
    topMenu_->setVisible(panel == HubPanel::home || !hasTab);
}

void StatusScene::selectTab(Node* sender) {
    const std::optional<HubPanel> tapped = tabBar_->panelOf(sender);
    if (!tapped) return;

    playSound("ui_select_tab");
    // Tabs are compared, not panels, because panels may share one. Tapping the tab of the panel on
    // show leads home, whichever of them is open.
    if (*tapped == HubPanel::home || tabBar_->tabOf(*tapped) == tabBar_->tabOf(panel_)) return backMain();
    // The hero tab reopens what changeInvenNode() last chose: after a switch to the costumes,
    // tapping it opens the costumes and not the spells.
    openPage(*tapped == HubPanel::spells ? heroTabPanel_ : *tapped);
}

void StatusScene::openPage(HubPanel panel) {
    showPanel(panel);
    tabBar_->clearNewMark(panel);
    if (panel == HubPanel::spells) spellsPage_->refreshHeroSkillAndNowGlowOnSprite();

    for (const Introduction& introduction : introductions) {
        if (introduction.panel != panel) continue;
        // Runs at every opening of a listed panel, not just the first; explainFirst() decides by
        // itself whether there is still something to explain.
        pageOf(panel)->spriteRefresh();
        explainFirst(introduction.key, introduction.textId);
    }
}

void StatusScene::changeInvenNode(HubPanel panel) {
    // Only these two take turns under the hero tab. Any other panel is ignored, so heroTabPanel_
    // cannot come to hold one.
    if (panel != HubPanel::spells && panel != HubPanel::costumes) return;

    heroTabPanel_ = panel;
    showPanel(panel);
    // The player may have come from the talents by way of the costumes.
    if (panel == HubPanel::spells) spellsPage_->refreshHeroSkillAndNowGlowOnSprite();
}

void StatusScene::openMap(StageKind kind) {
    playSound("ui_select_tab");
    if (!isMapOpen(kind)) {
        // Other kinds need level 0 and do not get here, so what is not a dungeon must be defence.
        if (kind == StageKind::dungeon) return toggleDungeonWarningLayer();
        return toggleDefenceWarningLayer();
    }
    // The kind is set before the map is attached, so the map appears with the right stages chosen.
    mapPage_->setSelectedStageType(kind);
    showPanel(HubPanel::map);
}

void StatusScene::checkEnterDefence() {
    openMap(StageKind::defence);
}

void StatusScene::openExpeditionParty() {
    playSound("ui_select_tab");
    showPanel(HubPanel::expeditionParty);
}

// One step back: from home out to the save slots, from any other panel to home. The expedition
// page is told before showPanel() takes it off the screen.
void StatusScene::backStatus() {
    if (WyFadeTransition::sharedManager()->isChanging()) return;
    if (panel_ == HubPanel::home) return leaveForSaveSlots();

    if (panel_ == HubPanel::expeditionParty) expeditionPage_->returnMainScene();
    backMain();
}

// The talent tree is completed before the home page sets the hero's values; refreshEquipCostume()
// keeps the same order.
void StatusScene::backMain() {
    showPanel(HubPanel::home);
    TalentTree::get().completeTree();
    home_->setHeroValue();
}

void StatusScene::leaveForSaveSlots() {
    TalentTree::get().completeTree();
    // Input goes off before the save and the fade, so a second press cannot start leaving again;
    // back() checks isTouchEnabled() for this.
    setStatusMenu(false);

    GameDataManager* saves = GameDataManager::sharedManager();
    saves->clearNewMarks();
    saves->saveGameDataXML();
    if (SettingsStore::getInstance()->getBoolForKey("isfront")) QuorvelManager::getInstance()->CallFrontMob();
    WyFadeTransition::sharedManager()->changeScene(WyFadeTransition::usualDuration, ReservedClassType::profile,
                                                   saveSlotsLoadingArt);
}

void StatusScene::refreshGoldStuffs() {
    money_->refresh();
    // A page that is built before the spells page may ask too.
    if (spellsPage_) spellsPage_->checkUpgradeSpellTab();
}

void StatusScene::refreshEquipCostume() {
    // Effects are chosen anew and the tree completed before the pages and the home screen are
    // refreshed, so that they do not draw from the state of the previous costume.
    TalentTree::get().reselectAllEffect();
    TalentTree::get().completeTree();
    talentPage_->spriteRefresh();
    spellsPage_->spriteRefresh();
    home_->refreshHeroImage();
    home_->setHeroValue();
}

}  // namespace dusk
