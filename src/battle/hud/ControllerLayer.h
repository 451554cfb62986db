#pragma once

#include <memory>

#include "data/stats/Stat.h"
#include "engine/scene/Layer.h"
#include "world/WorldState.h"

namespace dusk {

class Banners;
class BattleTutorial;
class CastGauge;
class ConfirmLayer;
class GameObject;
class HeroPanel;
class HeroSkillChangeObserver;
class ImageManager;
class IngameOptionLayer;
class Menu;
class PartyCounters;
class ReviveButtons;
class ShopLayer;
class SkillRow;
class Stage;
class StageEndLayer;
class StageLabels;
class StageSmallPopup;
class VirtualPad;
enum class ReservedClassType;

/// The battle's HUD. It hands touches to the pad and the skill buttons, follows the world's state every frame, owns
/// the popups, and carries out every way out of a stage.
///
/// The hero can be steered only while the layer's touches are on: every popup switches them off while it is open. A
/// toggle whose popup is animating is refused by the popup and changes nothing.
class ControllerLayer : public Layer {
public:
    /// For the world's current stage; null when it has none.
    static ControllerLayer* create();
    ControllerLayer();
    ~ControllerLayer() override;

    bool init() override;
    /// The view whose animations the popups pause. It must be given before the first frame.
    void setImageManager(ImageManager* view);
    void tick(float dt);

    // Input

    void onTouchesBegan(Touches touches) override;
    void onTouchesMoved(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onTouchesCancelled(Touches touches) override { onTouchesEnded(touches); }
    void onKeyReleased(KeyCode key) override;
    /// Takes the pad's kind and place from the slot's settings again.
    void refreshPadPos();
    /// Builds the skill buttons from the hero's spell slots.
    void resetSkillButtonLink();

    // Pausing (HudPausing.cpp)

    void toggleIngameMenu();
    /// Opens the menu if the stage is being played, and never closes it.
    void onIngameMenu(Node* sender = nullptr);
    void listenToBackground();
    void listenToForeground() { recreateMaskStuffs(); }
    void toggleRetry();
    void toggleReturnMenu();
    /// Opens on the tab of `wanted`, if that is gold or cash.
    void toggleShop(Stat::Att wanted = Stat::none);
    /// The shop on top of a dungeon's revive offer.
    void toggleShopDungeon();

    // Reviving (HudReviving.cpp)

    /// Pays in gold or cash to cut the hero's wait short, or opens the shop when he has too little.
    void reviveBtn(Stat::Att currency);
    /// A dungeon's offer. The battle goes on behind it.
    void toggleRevive();
    void defeat();

    // Outcomes and exits (HudExits.cpp)

    void toggleEnd() { toggleStageEnd(); }
    void toggleStageEnd();
    void toggleLose();
    void toggleStageLose();
    /// Starts a lost or finished stage again; in a dungeon, pays for the revive instead.
    void retryStage();
    void clickRetryMenu();
    void retryGame();
    void backToWorldMap();
    /// Goes to the hub, or asks whether to go on when a dungeon has more floors.
    void clearBackToWorldMap();
    void backToWorldMapWithClear();
    void toTheNextStage();

    /// No button leads to these: the in-game menu shows the manual itself, and every way out ends in the hub.
    void toggleManual() {}
    void clearToMain() {}

private:
    static constexpr float noWait = -1;

    void buildFrame();
    void recreateMaskStuffs();
    void followCastAndWait(const GameObject& hero);
    void followState();
    void beginPlay();
    void followPlay(GameObject& hero);
    void followWave();
    /// Builds the row once for each entry into play; meanwhile the hero's messages keep it up to date.
    void linkSkillButtons(GameObject& hero);
    void releaseControls();

    void buildMenus();
    void setControlsEnabled(bool enabled);
    void pauseBattle();
    void resumeBattle();
    void toggleConfirmation(ConfirmLayer& confirmation);

    void buildRevivePopup();
    void followDungeonDeath(const GameObject& hero);
    bool hasReviveOfferRunOut() const;
    void closeRevivePopup();
    void payDungeonRevive();

    void buildOutcomes();
    void holdForOutcome(bool held);
    void askToContinue();
    void freeze();
    void abandonStage();
    void leaveFor(ReservedClassType scene, int loadingArt);

    Stage* stage_ = nullptr;
    RefPtr<ImageManager> view_;

    std::unique_ptr<VirtualPad> pad_;
    std::unique_ptr<SkillRow> skills_;
    std::unique_ptr<HeroSkillChangeObserver> skillObserver_;
    std::unique_ptr<HeroPanel> heroPanel_;
    std::unique_ptr<CastGauge> castGauge_;
    std::unique_ptr<ReviveButtons> reviveButtons_;
    std::unique_ptr<PartyCounters> party_;
    std::unique_ptr<StageLabels> labels_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<BattleTutorial> tutorial_;

    RefPtr<Menu> pauseMenu_;
    RefPtr<IngameOptionLayer> ingameMenu_;
    RefPtr<ConfirmLayer> returnConfirmation_;
    RefPtr<ConfirmLayer> retryConfirmation_;
    RefPtr<ShopLayer> shop_;
    RefPtr<StageEndLayer> stageEnd_;
    RefPtr<StageSmallPopup> losePopup_;
    RefPtr<StageSmallPopup> revivePopup_;

    WorldState lastState_ = WorldState::startRequested;
    int lastWave_ = 0;
    float reviveWaitStart_ = noWait;  ///< When the hero was first seen dead in a dungeon, on the game clock.
    bool firstView_ = true;           ///< The start banner has not run yet.
    bool buttonsLinked_ = false;      ///< The skill row is built for this play; a touch after an outcome undoes it.
};

}  // namespace dusk
