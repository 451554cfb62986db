// The expedition party page: choosing the party and sending it off.

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/companions/CompanionSprite.h"
#include "hub/expeditions/ExpdInvenNode.h"
#include "hub/expeditions/ExpdWarningLayer.h"
#include "hub/scene/StatusScene.h"
#include "platform/QuorvelManager.h"
#include "state/companions/CpHiredMan.h"
#include "state/expeditions/CpExpdArea.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

// Adds one to both expedition counters of the current save slot, so the two achievements advance
// together.
void countExpeditionForAchievements() {
    QuorvelManager* services = QuorvelManager::getInstance();
    const int slot = GameDataManager::sharedManager()->getSlotIdx();
    for (const ACHIEVE_TYPE type : {ACHIEVE_TYPE::fewExpeditions, ACHIEVE_TYPE::manyExpeditions}) {
        services->setAchieveSlot(type, services->getAchieveSlot(type, slot) + 1, slot);
    }
}

}  // namespace

// Refuses a companion who is not hired or is already away. A slot outside the row asks for the
// first free place; with none free, find returns the end, whose index isSlot turns down.
bool ExpdInvenNode::equip(int slot, CpHiredMan* companion) {
    if (!companion->hired || companion->onExpedition) return false;
    if (!isSlot(slot)) slot = static_cast<int>(std::ranges::find(party_, nullptr) - party_.begin());
    if (!isSlot(slot)) return false;

    // He leaves his old place first, so that he never holds two; then the slot's occupant leaves.
    // Both go through unequip, which keeps traitCounts_ in step with the seated party.
    unequip(companion);
    unequip(party_[slot]);
    seat(companion, slot);
    addSameButtCnt(*companion->definition);
    return true;
}

bool ExpdInvenNode::unequip(CpHiredMan* companion) {
    const auto place = std::ranges::find(party_, companion);
    // Empty places are null as well, so a null companion would be found in the row without the
    // first check.
    if (!companion || place == party_.end()) return false;

    *place = nullptr;
    companion->expeditionSlot = CpHiredMan::noSlot;
    subSameSynergyCnt(*companion->definition);
    return true;
}

// The trait counts stay as they are, because the same companions remain seated. Either place may
// be empty.
void ExpdInvenNode::swap(int slotA, int slotB) {
    if (!isSlot(slotA) || !isSlot(slotB)) return;

    CpHiredMan* fromA = party_[slotA];
    seat(party_[slotB], slotA);
    seat(fromA, slotB);
}

// Writes both sides of the link, the place and the companion's expeditionSlot. Trait counts are
// left to the caller.
void ExpdInvenNode::seat(CpHiredMan* companion, int slot) {
    party_[slot] = companion;
    if (companion) companion->expeditionSlot = slot;
}

void ExpdInvenNode::addSameButtCnt(const HiredMan& companion) {
    for (const Expd::Type trait : companion.traits) ++traitCounts_[trait];
}

void ExpdInvenNode::subSameSynergyCnt(const HiredMan& companion) {
    for (const Expd::Type trait : companion.traits) {
        if (traitCounts_[trait] > 0) --traitCounts_[trait];
    }
}

// unequip writes null into the places but does not resize party_, so the loop stays valid, and
// empty places are passed over.
void ExpdInvenNode::returnMainScene() {
    for (CpHiredMan* companion : party_) unequip(companion);
}

void ExpdInvenNode::onExit() {
    returnMainScene();
    BaseInvenNode::onExit();
}

// Collects the names of chosen companions who also hold a battle slot, joined by commas. If there
// are none, the expedition starts without a question.
void ExpdInvenNode::checkEquipHired() {
    std::string fighters;
    for (const CpHiredMan* companion : party_) {
        if (companion->slot == CpHiredMan::noSlot) continue;
        fighters += (fighters.empty() ? "" : ",") + companionName(*companion->definition);
    }
    if (fighters.empty()) return startExpd();

    warningLayer_->getTextLabel()->setString(formatText(localized("g_expd_warning"), fighters));
    toggleEquipHiredLayer();
}

void ExpdInvenNode::toggleEquipHiredLayer() {
    hub_->togglePopup(warningLayer_);
}

void ExpdInvenNode::startExpd() {
    hub_->closePopup(warningLayer_);
    // onExit empties party_, so the party is sent off and saved before backStatus.
    area_->dispatch(party_);
    save();
    countExpeditionForAchievements();

    hub_->backStatus();
    hub_->toggleExpdLayer();
}

}  // namespace dusk
