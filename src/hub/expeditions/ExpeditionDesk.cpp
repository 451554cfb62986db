/*
 * Runs the expeditions from the hub: a clock step finishes those whose time is up, and a button
 * press is answered according to the area's state. An idle area leads to the party page, one under
 * way is called off, and a finished one pays out. Calling off and paying out both end in the same
 * recall, redraw and save.
 */
#include "hub/expeditions/ExpeditionDesk.h"

#include "engine/core/Random.h"
#include "hub/expeditions/ExpdInvenNode.h"
#include "hub/expeditions/ExpdLayer.h"
#include "hub/expeditions/ExpdRewardLayer.h"
#include "hub/home/SceneMainNode.h"
#include "hub/scene/StatusScene.h"
#include "state/expeditions/ExpdManager.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

using State = CpExpdArea::State;

constexpr int popupZ = 2998;
// One above the expedition popup, so the rewards appear over it.
constexpr int rewardPopupZ = 2999;

}  // namespace

ExpeditionDesk::ExpeditionDesk(StatusScene& hub)
    : hub_(hub),
      popup_(ExpdLayer::create([&hub](Node* sender) { hub.selectExpdBtn(sender); },
                               [&hub](bool enabled) { hub.setBackButtonEnabled(enabled); })),
      rewardPopup_(ExpdRewardLayer::create([&hub] { hub.toggleExpdRewardLayer(); })) {
    addHidden(&hub, popup_.get(), popupZ);
    addHidden(&hub, rewardPopup_.get(), rewardPopupZ);

    std::vector<CpExpdArea>& areas = ExpdManager::get().areas();
    const std::vector<RefPtr<ExpdPanel>>& panels = popup_->getPanels();
    // Panels and areas are paired by index, up to the shorter list. The panels keep these
    // addresses, so the list of areas must not be reallocated while they are bound.
    for (std::size_t i = 0; i < panels.size() && i < areas.size(); ++i) hub.setExpdData(&areas[i], panels[i]);
}

ExpeditionDesk::~ExpeditionDesk() = default;

void ExpeditionDesk::toggleExpdLayer() {
    // If explainFirst returns true, this call ends here; the callback given to it asks for the
    // popup again.
    if (hub_.explainFirst("firstExpd", "g_expd_info", [this] { hub_.toggleExpdLayer(); })) return;
    if (hub_.togglePopup(popup_)) popup_->refreshPanels();
}

void ExpeditionDesk::toggleExpdRewardLayer() {
    hub_.togglePopup(rewardPopup_);
}

void ExpeditionDesk::update() {
    for (CpExpdArea& area : ExpdManager::get().areas()) {
        if (area.state != State::underWay) continue;
        // The clock is followed before the remaining time is read, so the test uses the current
        // value.
        area.followClock();
        if (area.secondsLeft() > 0) continue;

        area.state = State::finished;
        hub_.getHomePanel()->showExpeditionFinished(true);
    }
    // Runs after the loop, so an expedition that has just finished is drawn as such in the same
    // frame.
    if (popup_->isVisible()) popup_->refreshPanels();
}

void ExpeditionDesk::selectExpdBtn(Node* sender) {
    const ExpdPanel* panel = popup_->checkClickPanelBtn(sender);
    // A sender that belongs to no panel, or a panel without an area, is ignored.
    CpExpdArea* found = panel ? ExpdInvenNode::findAreaWithPanel(*panel) : nullptr;
    if (!found) return;

    CpExpdArea& area = *found;
    switch (area.state) {
        case State::idle: return prepare(area);
        case State::underWay: return endExpedition(area);
        case State::finished: return collect(area);
    }
}

void ExpeditionDesk::prepare(CpExpdArea& area) {
    if (!hub_.closePopup(popup_)) return;

    hub_.openExpeditionParty();
    hub_.getExpeditionPage()->setExpdNodeData(area);
}

void ExpeditionDesk::collect(CpExpdArea& area) {
    // With a chance of 25, a draw of 0.2 becomes 20 and is a big success, while 0.3 becomes 30 and
    // is not.
    const bool bigSuccess = random::unit() * 100 < static_cast<float>(area.bigSuccessPercent());
    rewardPopup_->showRewards(bigSuccess ? area.getRewardItemAll() : area.getRewardItemList(), bigSuccess);
    // The rewards are read before the party is recalled. The home panel is asked again afterwards,
    // so its mark stays on if another expedition is still finished.
    endExpedition(area);

    hub_.getHomePanel()->showExpeditionFinished(ExpdManager::get().checkFinishExpd());
    hub_.refreshGoldStuffs();
    hub_.toggleExpdRewardLayer();
}

void ExpeditionDesk::endExpedition(CpExpdArea& area) {
    area.recall();
    popup_->refreshPanels();
    // Saved after the recall, so the file holds the area as it is now.
    GameDataManager::sharedManager()->saveGameDataXML();
}

}  // namespace dusk
