// The companions page: rolling a companion's bonuses anew, and the marks that announce new ones.

#include <algorithm>

#include "hub/companions/CompanionBonus.h"
#include "hub/companions/HireInvenNode.h"
#include "hub/companions/HireSprite.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "hub/scene/TabMenuItem.h"
#include "state/companions/HiredManManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

/// As the count of seen lines: below any real count, so the mark comes back until the popup has been opened.
constexpr int newLinesWaiting = -1;

bool isOwned(const CpHiredMan& companion) {
    return companion.unlocked && companion.hired;
}

}  // namespace

// With lines that require levels 1, 10 and 20, a hero of level 12 has opened 2.
int HireInvenNode::findReforgeAmount(const CpHiredMan& companion) {
    const auto isOpen = [](const HiredManReforgeData& option) { return option.requiredLevel <= hero().level(); };
    return static_cast<int>(std::ranges::count_if(companion.definition->reforgeOptions, isOpen));
}

void HireInvenNode::checkReforgeAmount() {
    for (CpHiredMan& companion : HiredManManager::get().companions()) {
        if (isOwned(companion)) companion.availableOptions = findReforgeAmount(companion);
    }
}

void HireInvenNode::markNewReforgeLines() {
    for (const auto& sprite : invenSprites_) {
        CpHiredMan& companion = *asHire(sprite).getCompanion();
        // With 2 lines seen and 3 open, the companion is marked; with 3 and 3 it is skipped. One
        // that is still waiting has the count -1 and is marked again.
        if (!isOwned(companion) || companion.availableOptions >= findReforgeAmount(companion)) continue;

        companion.availableOptions = newLinesWaiting;
        asHire(sprite).showUpgradeMark();
        hub_->getCompanionsTab()->showUpgradeMark(true);
    }
}

void HireInvenNode::toggleReforgeInfoLayer() {
    // The base class shows or hides the popup, so it has to go first. The visibility test then
    // tells opening from closing, and only opening counts the lines as seen.
    BaseInvenNode::toggleReforgeInfoLayer();
    CpHiredMan* companion = tooltipCompanion();
    if (!companion || !reforgeLayer_->isVisible()) return;

    companion->availableOptions = findReforgeAmount(*companion);
    asHire(getInvenSprite(companion)).refreshUpgradeMark();
    // Comes after this icon's own mark is taken off. The tab keeps its mark as long as another
    // icon still has one.
    hub_->getCompanionsTab()->showUpgradeMark(
        std::ranges::any_of(invenSprites_, [](const auto& sprite) { return asHire(sprite).hasUpgradeMark(); }));
}

void HireInvenNode::setReforgeData() {
    const CpHiredMan* companion = tooltipCompanion();
    if (!companion) return;

    const StatMap& roll = reforgeLayer_->getPendingResult();
    std::vector<ReforgeLine> lines;
    bool learnsOne = false;
    for (const CompanionBonus& bonus : CompanionBonus::allOf(*companion, hero().level())) {
        // A roll costs what the last open line costs.
        if (bonus.isInReach() || lines.empty()) {
            // `lines` is empty only at the first option, which therefore sets a price even if the
            // hero's level opens none. Each later option in reach replaces it.
            reforgeLayer_->setPrices(bonus.option().goldPrice, bonus.option().cashPrice);
        }
        lines.push_back(bonus.describe(roll));
        learnsOne |= bonus.isLearnedBy(roll);
    }
    reforgeLayer_->setSubject(companion->definition->iconName, companionName(*companion->definition));
    // Locked options count as lines too, so the buttons are off only for a companion that has no
    // reforge options at all.
    reforgeLayer_->setClickableGoldBtn(!lines.empty());
    reforgeLayer_->setClickableCashBtn(!lines.empty());
    reforgeLayer_->showLines(lines, learnsOne);
}

void HireInvenNode::itemReforge(float low, float high) {
    // The roll is only put on show here. The companion keeps its old values until `decideReforge`
    // applies the new ones.
    if (const CpHiredMan* companion = tooltipCompanion()) showRoll(companion->reforgeData(low, high));
}

void HireInvenNode::decideReforge() {
    CpHiredMan* companion = tooltipCompanion();
    // An empty result means that nothing was rolled, and then not even the base class's part is
    // carried out.
    if (!companion || reforgeLayer_->getPendingResult().empty()) return;

    BaseInvenNode::decideReforge();
    companion->applyRoll(reforgeLayer_->getPendingResult());
    finishReforge();
}

}  // namespace dusk
