#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/stages/StageRecord.h"
#include "data/stats/Stat.h"
#include "engine/scene/Layer.h"
#include "hub/scene/HubPanel.h"
#include "hub/scene/PopupStack.h"

namespace dusk {

class BaseInvenNode;
class BigConfirmLayer;
class CloseLayer;
class CostumeInvenNode;
class CpExpdArea;
class ExpdInvenNode;
class ExpdPanel;
class ExpeditionDesk;
class GoogleOptionLayer;
class HireInvenNode;
class HubTabBar;
class ItemInvenNode;
class MainOptionLayer;
class MapSelectNode;
class Menu;
class MoneyDisplay;
class PurchaseWarningLayer;
class Scene;
class SceneMainNode;
class ShopLayer;
class SpellInvenNode;
class TabMenuItem;
class TalentTreeNode;
class TutorialQueue;

/// The hub: the scene between stages. It shows one panel at a time between a top bar and a bar of tabs, hands touches
/// to that panel, and saves every minute.
///
/// Every page and popup is built once and lives as long as the hub. A page adds its popups to the hub, hidden, and
/// opens and closes them through it: while one is open, only the topmost takes input. The back key closes the topmost
/// with `closePopup`, so a popup that keeps a state of its own resets it in `setAnimateVisible`; only the free reward
/// and the reforge popup answer the key themselves, the way their own buttons do.
class StatusScene : public Layer {
public:
    static constexpr int sceneTag = 4321;
    static constexpr int popupZ = 3000;
    static constexpr int dungeonLevel = 20;
    static constexpr int defenceLevel = 30;

    /// A new scene that holds a hub.
    static Scene* scene();
    static StatusScene* create();
    StatusScene();
    ~StatusScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

    // Panels (HubPanels.cpp)

    HubPanel getPanel() const { return panel_; }
    /// Opens the tab's page, or goes home when that page is open. Any sender but a tab of the hub changes nothing.
    void selectTab(Node* sender);
    /// Switches between the spells page and the costumes page; ignores any other panel.
    void changeInvenNode(HubPanel panel);
    /// Whether the hero's level admits him to that kind of stage.
    static bool isMapOpen(StageKind kind);
    /// Opens the map of that kind, or a warning when the hero's level is too low for it.
    void openMap(StageKind kind);
    /// The home panel's defence button: the defence map, or its warning.
    void checkEnterDefence();
    /// Shows the expedition party page, without the tabs. The caller then gives the page its area.
    void openExpeditionParty();
    /// One step back: to the home panel, or from there to the save slots. Ignored during a scene change.
    void backStatus();
    void backMain();

    /// Rewrites the money display and the marks that depend on money.
    void refreshGoldStuffs();
    /// After the hero has put a costume on or taken it off.
    void refreshEquipCostume();

    // Popups (HubPopups.cpp). A request is refused (false) while the popup animates or is in that state already.

    bool openPopup(PopUpLayer* popup);
    bool closePopup(PopUpLayer* popup);
    /// Whichever of the two applies.
    bool togglePopup(PopUpLayer* popup);
    /// Null when none is open.
    PopUpLayer* getTopPopup() const { return popups_.top(); }
    /// The stack's bookkeeping: a popup that has begun to show takes the input (given), or the topmost one, which has
    /// begun to hide, hands it back once it has faded (null).
    void setNowPopLayerAndMenuEnable(PopUpLayer* popup);

    void toggleReviewLayer();
    void toggleDungeonWarningLayer();
    void toggleDefenceWarningLayer();

    /// `currency`, gold or cash, picks the shop's tab; with `none` it stays as it is.
    void toggleShopLayer(Stat::Att currency = Stat::none);
    /// For a page when the hero cannot pay. Closing the warning opens the shop at that currency.
    void togglePurchaseWarning(Stat::Att currency = Stat::none);

    /// Queues an explanation unless this slot has seen it; `callback` runs once the player has confirmed it.
    void pushTutorial(const std::string& key, const std::string& textId, std::function<void()> callback = {});
    void showTutorial();
    /// Both of those. True when the explanation was still due: the caller then leaves its work to `callback`.
    bool explainFirst(const std::string& key, const std::string& textId, std::function<void()> callback = {});

    // Expeditions (StatusScene.cpp; the expedition desk does the work)

    /// Binds the panel of the expedition popup to the area and fills it.
    void setExpdData(CpExpdArea* area, ExpdPanel* panel);
    /// The button of a panel of the expedition popup: prepares, cancels or collects that area's expedition.
    void selectExpdBtn(Node* sender);
    /// Opens or closes the expedition popup. The first time it explains itself.
    void toggleExpdLayer();
    /// Opens or closes the popup that shows what an expedition brought home.
    void toggleExpdRewardLayer();

    // Input (HubInput.cpp)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;
    /// The back key and the back button.
    void back();
    /// For a popup that lies under the back button and has no other way out.
    void setBackButtonEnabled(bool enabled);
    /// For a page, at each tap. True for a second tap that follows the first within 0.3 s; the next is a first again.
    bool countTap();

    // The parts. The tabs and the home panel exist before any page is built; the pages are built in this order.

    TabMenuItem* getHeroTab() const;
    TabMenuItem* getCompanionsTab() const;
    SceneMainNode* getHomePanel() const { return home_; }
    ItemInvenNode* getItemsPage() const { return itemsPage_; }
    SpellInvenNode* getSpellsPage() const { return spellsPage_; }
    HireInvenNode* getCompanionsPage() const { return companionsPage_; }
    TalentTreeNode* getTalentPage() const { return talentPage_; }
    CostumeInvenNode* getCostumesPage() const { return costumesPage_; }
    MapSelectNode* getMapPage() const { return mapPage_; }
    ExpdInvenNode* getExpeditionPage() const { return expeditionPage_; }
    ShopLayer* getShop() const { return shop_; }

private:
    static constexpr int panelZ = 4;

    // StatusScene.cpp
    void buildBars();
    void buildPanels();
    void queueEntryTutorials();
    void autosave(float dt);
    void ReplaceMoreScene();

    // HubPanels.cpp
    Node* nodeOf(HubPanel panel) const;
    /// Null for the home panel and the map.
    BaseInvenNode* pageOf(HubPanel panel) const;
    void showPanel(HubPanel panel);
    void openPage(HubPanel panel);
    void leaveForSaveSlots();

    // HubPopups.cpp
    void buildPopups();
    void buildServicePopups();
    CloseLayer* addLevelWarning(const char* textId, int level, std::function<void()> onClose);
    void toggleMainOption();
    void toggleSignLayer();
    void toggleNeedGamecenterLayer();
    void offerReview();
    void callReview();
    /// Closes the topmost thing that is open; false when nothing is.
    bool backLayer();

    // HubInput.cpp
    void setStatusMenu(bool enabled);
    void calcDbTouch(float dt);

    HubPanel panel_ = HubPanel::home;
    HubPanel heroTabPanel_ = HubPanel::spells;  ///< The one of its two pages that was shown last.
    RefPtr<SceneMainNode> home_;
    RefPtr<ItemInvenNode> itemsPage_;
    RefPtr<SpellInvenNode> spellsPage_;
    RefPtr<HireInvenNode> companionsPage_;
    RefPtr<TalentTreeNode> talentPage_;
    RefPtr<CostumeInvenNode> costumesPage_;
    RefPtr<MapSelectNode> mapPage_;
    RefPtr<ExpdInvenNode> expeditionPage_;
    std::unique_ptr<ExpeditionDesk> expeditions_;

    RefPtr<HubTabBar> tabBar_;
    RefPtr<MoneyDisplay> money_;
    RefPtr<Menu> backMenu_;
    RefPtr<Menu> topMenu_;

    PopupStack popups_;
    std::unique_ptr<TutorialQueue> tutorials_;
    RefPtr<ShopLayer> shop_;
    RefPtr<PurchaseWarningLayer> purchaseWarning_;
    Stat::Att lackingCurrency_ = Stat::gold;
    RefPtr<MainOptionLayer> options_;
    RefPtr<GoogleOptionLayer> signIn_;
    RefPtr<CloseLayer> needSignIn_;
    RefPtr<BigConfirmLayer> review_;
    RefPtr<CloseLayer> dungeonWarning_;
    RefPtr<CloseLayer> defenceWarning_;

    TouchId trackedTouch_ = noTouch;
    bool doubleTapPending_ = false;
    float doubleTapSeconds_ = 0;
    float autosaveSeconds_ = 0;
};

}  // namespace dusk
