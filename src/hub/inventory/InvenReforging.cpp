// The inventory page: the steps of reforging that are the same for items, costumes and companions.

#include <utility>

#include "framework/settings/WyStandardUserDefaults.h"
#include "hub/inventory/BaseInvenNode.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr const char* tutorialKey = "itemReforge";

}  // namespace

void BaseInvenNode::toggleReforgeInfoLayer() {
    if (reforgeLayer_->isVisible()) {
        if (!reforgeLayer_->isDecided()) return reforgeLayer_->toggleExitCheckLayer();
        hub_->togglePopup(reforgeLayer_);
    } else if (explainFirst(tutorialKey, "g_base_reforge_info", [this] { toggleReforgeInfoLayer(); })) {
        return;
    } else if (openPopup(reforgeLayer_)) {
        reforgeLayer_->clearPendingResult();
        setReforgeData();
    }
}

void BaseInvenNode::clickCashReforge() {
    if (!hero().calcCash(-reforgeLayer_->getCashPrice())) return hub_->warnOfShortage(Stat::cash);
    itemReforge(ReforgeInfoLayer::cashRollFloor, 1);
}

void BaseInvenNode::clickGoldReforge() {
    if (!hero().calcGold(-reforgeLayer_->getGoldPrice())) return hub_->warnOfShortage(Stat::gold);
    itemReforge(0, 1);
}

void BaseInvenNode::showRoll(StatMap values) {
    reforgeLayer_->setPendingResult(std::move(values));
    spriteRefresh();
    setReforgeData();
    hub_->refreshGoldStuffs();
}

void BaseInvenNode::decideReforge() {
    reforgeLayer_->setUseApplyBtn(true);
}

void BaseInvenNode::finishReforge() {
    spriteRefresh();
    setReforgeData();
    save();
}

}  // namespace dusk
