// The inventory page: the steps of reforging that are the same for items, costumes and companions.

#include <utility>

#include "hub/inventory/BaseInvenNode.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "world/GameObject.h"

namespace dusk {

// An undecided roll keeps the layer open: the exit check comes up instead. Only a decided layer is
// closed right here.
void BaseInvenNode::toggleReforgeInfoLayer() {
    if (reforgeLayer_->isVisible()) {
        if (!reforgeLayer_->isDecided()) return reforgeLayer_->toggleExitCheckLayer();
        hub_->closePopup(reforgeLayer_);
        return;
    }
    // While this answers true nothing opens; it is handed this same toggle to call, so the popup
    // can still follow.
    if (hub_->explainFirst("itemReforge", "g_base_reforge_info", [this] { toggleReforgeInfoLayer(); })) return;
    if (!hub_->openPopup(reforgeLayer_)) return;

    // Goes before setReforgeData(), which would otherwise show the roll left from the last item.
    reforgeLayer_->clearPendingResult();
    setReforgeData();
}

// The charge comes before the roll, so a refused one ends in the warning and rolls nothing.
void BaseInvenNode::clickCashReforge() {
    if (!hero().calcCash(-reforgeLayer_->getCashPrice())) return hub_->togglePurchaseWarning(Stat::cash);
    itemReforge(ReforgeInfoLayer::cashRollFloor, 1);
}

void BaseInvenNode::clickGoldReforge() {
    if (!hero().calcGold(-reforgeLayer_->getGoldPrice())) return hub_->togglePurchaseWarning(Stat::gold);
    itemReforge(0, 1);
}

// Stores the roll first, because setReforgeData() reads it back from the layer.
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
