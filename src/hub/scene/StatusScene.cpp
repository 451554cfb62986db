// The hub: how it is built, what it does every frame, and how it ends.

#include "hub/scene/StatusScene.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/widgets/SafeareaManager.h"
#include "front/options/GoogleOptionLayer.h"
#include "hub/companions/HireInvenNode.h"
#include "hub/costumes/CostumeInvenNode.h"
#include "hub/expeditions/ExpdInvenNode.h"
#include "hub/expeditions/ExpdPanel.h"
#include "hub/expeditions/ExpeditionDesk.h"
#include "hub/home/SceneMainNode.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/map/MapSelectNode.h"
#include "hub/scene/HubTabBar.h"
#include "hub/scene/MoneyDisplay.h"
#include "hub/scene/TabMenuItem.h"
#include "hub/scene/TutorialQueue.h"
#include "hub/spells/SpellInvenNode.h"
#include "hub/talents/TalentTreeNode.h"
#include "platform/OSConverter.h"
#include "platform/QuorvelManager.h"
#include "platform/more/MoreScene.h"
#include "state/save/GameDataManager.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr const char* sheets[] = {
    "ui_common",
    "hiredMan",
    "option",
    "status_0",
    "status_1",
    "status_2",
    "status_3",
    "status_4",
    "status_5",
    "item",
    "icon_subitem",
    "skill_icon",
    "skill_icon_grey",
    "talent_icon",
    "talent_icon_grey",
    "image_warlock_D",
    "image_warlock_Free01",
    "stage",
    "shop_popup",
};

/// Sounds that the next scene needs too, and those that go with the hub.
constexpr const char* sharedSounds[] = {"ui_push_button", "ui_equip_item", "ui_game_start", "ui_fill_loop",
                                        "hero_level_up"};
// `onExit` unloads these by the same names, so a sound that the next scene plays belongs in the
// list above.
constexpr const char* ownSounds[] = {"ui_push_button_large", "ui_select_icon", "ui_select_tab",   "ui_select_item",
                                     "ui_sell_item",         "ui_purchase",    "ui_push_upgrade", "ui_drop_icon"};

// The order from back to front: the panels at `panelZ` 4, the tabs, the top menu, the money, the
// back button, and then the popups at `popupZ` 3000.
constexpr int tabBarZ = 10;
constexpr int topMenuZ = 900;
constexpr int moneyZ = 2000;
constexpr int backMenuZ = 2999;

constexpr float topBarY = 600;
constexpr float backButtonX = 38.016f;
constexpr float signInButtonX = 109.824f;
constexpr float moreGamesButtonX = 179.52f;
constexpr float shopButtonShare = 0.24f;  ///< of the window's width
constexpr float optionButtonFromRight = 42.24f;

struct StageTutorial {
    int nextStage;  ///< its index
    const char* key;
    const char* textId;
};

// Matched by equality, so each is due only while that stage is the current one: at index 2 the
// second is queued, at index 3 none.
constexpr StageTutorial stageTutorials[] = {
    {1, "1stageEndTuto", "g_tutorial_1_1_3"},
    {2, "2stageEndTuto", "g_tutorial_1_2_3"},
    {5, "5stageEndTuto", "g_tutorial_1_5_2"},
};

// Attaching and detaching must use the same name.
constexpr const char* signInEvent = "googleOption";
constexpr int updatePriority = 1;
constexpr float autosaveInterval = 60;
constexpr float moreGamesFadeSeconds = 0.2f;

void loadAssets() {
    for (const char* sound : sharedSounds) preloadSound(sound);
    for (const char* sound : ownSounds) preloadSound(sound);
    for (const char* sheet : sheets) loadSheet(sheet);
}

}  // namespace

Scene* StatusScene::scene() {
    Scene* scene = Scene::create();
    StatusScene* hub = create();
    SafeareaManager::getInstance()->fixScreenScale(hub);
    scene->addChild(hub, 0, sceneTag);
    return scene;
}

StatusScene* StatusScene::create() {
    auto* hub = makeAutoreleased<StatusScene>();
    return hub->init() ? hub : nullptr;
}

// The stack calls this with false when the first popup opens over the bare hub, and with true when
// the last one has gone.
StatusScene::StatusScene() : popups_([this](bool enabled) { setStatusMenu(enabled); }) {}

// Defined here because the header only declares `ExpeditionDesk` and `TutorialQueue`, and a
// `unique_ptr` needs the whole type to destroy it.
StatusScene::~StatusScene() = default;

// The order matters. The hero and the talent tree are brought up to date before anything displays
// them, the sheets are loaded before the sprites that use them, and the tabs exist before the
// pages.
bool StatusScene::init() {
    OSConverter::getInstance()->sendMsg(OSConverter::MESSAGE_TYPE::sceneEntered, OSConverter::enteredHub);
    World::get()->resetHero();
    GameDataManager::checkHaveStorageData();
    TalentTree::get().completeTree();
    TalentTree::get().calcSelectable();

    loadAssets();
    ZoAudioEngine::sharedEngine()->playBackgroundMusic("bgm_status.ogg", true);
    addSprite(this, "status_bg.png", winCenter());
    buildBars();
    buildPanels();
    buildPopups();

    listenToTouches(TouchMode::oneByOne);
    setKeypadEnabled(true);
    scheduleUpdate(updatePriority);

    // Reads the map page and the companions tab, so it has to follow the builders. All
    // explanations are queued before the first is shown.
    queueEntryTutorials();
    // The review is offered only on a visit with nothing to explain, so the two do not compete for
    // the player.
    if (tutorials_->isEmpty()) offerReview();
    showTutorial();
    return true;
}

void StatusScene::buildBars() {
    tabBar_ = HubTabBar::create([this](Node* tab) { selectTab(tab); });
    addChild(tabBar_, tabBarZ);

    backMenu_ = addMenu(this, backMenuZ);
    addButton(backMenu_, " ", 20, ButtonPictures::pair("button_back"), {backButtonX, topBarY}, [this] { back(); });

    topMenu_ = addMenu(this, topMenuZ);
    const ButtonPictures shopPictures{"new_shop_icon_off.png", "new_shop_icon_on.png", "new_shop_icon_disable.png"};
    // Calls `toggleShopLayer` without a currency, which leaves the shop on its present tab; the
    // money buttons below pass theirs and so pick one.
    auto* shop = addButton(topMenu_, localized("g_btn_shop"), 20, shopPictures,
                           {shopButtonShare * winSize().width, topBarY}, [this] { toggleShopLayer(); });
    shop->getLabel()->setPosition(shop->pointAt(0.65f, 0.5f));
    shop->getLabel()->fitInto({shop->getWidth() * 0.46f, 0});
    addButton(topMenu_, "", 10, ButtonPictures::pair("button_gamecenter"), {signInButtonX, topBarY},
              [this] { toggleSignLayer(); });
    auto* moreGames = addButton(topMenu_, localized("g_btn_moregames"), 14, ButtonPictures::pair("main_button_more"),
                                {moreGamesButtonX, topBarY}, [this] { ReplaceMoreScene(); });
    moreGames->getLabel()->setHorizontalAlignment(TextHAlignment::center);

    money_ = MoneyDisplay::create([this](Stat::Att currency) { toggleShopLayer(currency); });
    addChild(money_, moneyZ);
    // A child of the money display, so it is drawn at that height and not with the top menu.
    addButton(money_, " ", 24, ButtonPictures::pair("button_option"),
              {winSize().width - optionButtonFromRight, topBarY}, [this] { toggleMainOption(); });
}

// Only the home panel is added to the hub here. The pages are created autoreleased, and the
// `RefPtr` members keep them alive while they are out of the scene tree.
void StatusScene::buildPanels() {
    home_ = SceneMainNode::create(this);
    addChild(home_, panelZ);

    itemsPage_ = ItemInvenNode::create(this);
    spellsPage_ = SpellInvenNode::create(this);
    companionsPage_ = HireInvenNode::create(this);
    talentPage_ = TalentTreeNode::create(this);
    costumesPage_ = CostumeInvenNode::create(this);
    mapPage_ = MapSelectNode::create(this);
    expeditionPage_ = ExpdInvenNode::create(this);
    expeditions_ = std::make_unique<ExpeditionDesk>(*this);
}

// Several of these conditions stay true on later visits. That does no harm, because `pushTutorial`
// leaves out what this slot has already seen.
void StatusScene::queueEntryTutorials() {
    for (const auto& [nextStage, key, textId] : stageTutorials) {
        if (mapPage_->getCurrentStage() == nextStage) pushTutorial(key, textId);
    }
    if (isMapOpen(StageKind::dungeon)) pushTutorial("dungeonUnlock", "g_dungeon_open_alert");
    if (isMapOpen(StageKind::defence)) pushTutorial("defenceUnlock", "g_defence_open_alert");
    if (getCompanionsTab()->hasUpgradeMark()) pushTutorial("upgradeTuto", "g_tutorial_1_4");
    if (TalentTree::get().pointsLeft() != 0) pushTutorial("talentPointInfo", "g_tutorial_1_6_3");
}

// These callbacks hold `this` but are stored in objects that outlive the hub, so each one set here
// must be taken back in `onExit`.
void StatusScene::onEnter() {
    Layer::onEnter();
    GameDataManager::sharedManager()->refreshCallback = [this] { refreshGoldStuffs(); };
    QuorvelManager::getInstance()->setNeedSignCallback([this] { toggleNeedGamecenterLayer(); });
    QuorvelManager::getInstance()->signNotifications().attachEvent(signInEvent, [this] { signIn_->refreshSignBtn(); });
}

void StatusScene::onExit() {
    Layer::onExit();
    GameDataManager::sharedManager()->refreshCallback = nullptr;
    QuorvelManager::getInstance()->setNeedSignCallback(nullptr);
    QuorvelManager::getInstance()->signNotifications().detachEvent(signInEvent);
    for (const char* sound : ownSounds) ZoAudioEngine::sharedEngine()->unloadEffect(sound + std::string(".ogg"));
}

// The base class reaches only nodes in the tree, which include the panel on show. The other panels
// are outside it and are cleaned up one by one; the current one is skipped so that it is not done
// twice.
void StatusScene::cleanup() {
    Layer::cleanup();
    for (HubPanel panel : allHubPanels) {
        if (panel != panel_) nodeOf(panel)->cleanup();
    }
}

void StatusScene::update(float dt) {
    calcDbTouch(dt);
    // Comes early in the frame so that a popup hidden without `closePopup` does not keep the input
    // blocked.
    popups_.dropHidden();

    if (panel_ == HubPanel::home) home_->checkFreeRewarrdTime();
    // Of the pages, only these three get the per-frame drag update.
    if (panel_ == HubPanel::items || panel_ == HubPanel::spells || panel_ == HubPanel::companions) {
        pageOf(panel_)->processSpriteDragUpdate(dt);
    }
    // Follows the unspent points every frame, which is why the tab bar keeps no saved flag for the
    // talents.
    tabBar_->tabOf(HubPanel::talents)->showNewMark(TalentTree::get().pointsLeft() > 0);
    expeditions_->update();
    autosave(dt);
}

void StatusScene::setExpdData(CpExpdArea* area, ExpdPanel* panel) {
    if (area && panel) panel->setExpdData(*area);
}

void StatusScene::selectExpdBtn(Node* sender) {
    expeditions_->selectExpdBtn(sender);
}

void StatusScene::toggleExpdLayer() {
    expeditions_->toggleExpdLayer();
}

void StatusScene::toggleExpdRewardLayer() {
    expeditions_->toggleExpdRewardLayer();
}

void StatusScene::autosave(float dt) {
    autosaveSeconds_ += dt;
    if (autosaveSeconds_ < autosaveInterval) return;

    // Starts again from zero and drops the excess: 59.99 s plus a frame of 0.02 s saves at 60.01
    // s, and the next save is a full 60 s later.
    autosaveSeconds_ = 0;
    GameDataManager::sharedManager()->saveGameDataXML();
}

// Leaves for the "more games" scene after a short fade, or passes the request to `QuorvelManager`
// when that view is not available.
void StatusScene::ReplaceMoreScene() {
    if (!MoreManager::getInstance()->isMoreViewOk()) return QuorvelManager::getInstance()->CallMoreCompany();

    ZoAudioEngine* audio = ZoAudioEngine::sharedEngine();
    // The audio engine is detached below, so a second call during the fade stops here and does not
    // start another scene change.
    if (!audio->getParent()) return;

    audio->stopBackgroundMusic();
    audio->removeFromParent();
    // Keeps the hub's menus from reacting while it fades.
    setStatusMenu(false);
    // `scene` is handed over as a function and not called here, so this line builds no second hub.
    runAction(act::sequence({act::fadeOut(moreGamesFadeSeconds),
                             [] { Director::getInstance().replaceScene(MoreScene::createScene(scene)); }}));
}

}  // namespace dusk
