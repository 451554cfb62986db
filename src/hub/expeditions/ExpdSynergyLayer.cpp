/*
 * Builds a list in a popup with one row per trait: the name at the left, then portraits in a line.
 * The rows hang under a node of their own, so a new list can replace the old one without touching
 * the panel's button.
 */
#include "hub/expeditions/ExpdSynergyLayer.h"

#include "data/companions/HiredExpd.h"
#include "data/text/GlobalString.h"
#include "framework/widgets/OpacityNode.h"
#include "hub/companions/CompanionSprite.h"
#include "state/companions/HiredManManager.h"

namespace dusk {
namespace {

// As fractions of the panel.
constexpr float firstRowY = 0.8f;
// Rows go downwards from firstRowY, so three traits stand at 0.8, 0.6 and 0.4 of the height.
constexpr float rowPitch = 0.2f;
constexpr float nameX = 0.125f;
constexpr float firstPortraitX = 0.25f;

constexpr LabelStyle nameStyle{.size = 24, .box = {211.2f, 0}, .align = TextHAlignment::left, .fit = {0, 72}};
constexpr float portraitScale = 0.8f;
// Below 1, so that neighbours can stand closer than a full width.
constexpr float portraitPitch = 0.9f;  ///< in portrait widths

}  // namespace

ExpdSynergyLayer* ExpdSynergyLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<ExpdSynergyLayer>();
    popup->initWithTarget(std::move(onClose));
    // Needs panel_, so it follows initWithTarget; showTraits in turn needs this node.
    popup->rows_ = place(popup->panel_, OpacityNode::create(), {});
    popup->makeMenu();
    popup->addSmallButton("g_confirm", popup->panel_->pointAt(0.5f, 0.15f), [popup] { popup->closeInvoke(); });
    return popup;
}

void ExpdSynergyLayer::showTraits(const std::vector<const HiredExpd*>& traits) {
    removeArrays();
    float heightShare = firstRowY;
    for (const HiredExpd* trait : traits) {
        addExplainLab(*trait, heightShare);
        setSprElement(*trait, heightShare);
        heightShare -= rowPitch;
    }
}

void ExpdSynergyLayer::removeArrays() {
    rows_->removeAllChildren();
}

void ExpdSynergyLayer::addExplainLab(const HiredExpd& trait, float heightShare) {
    addLabel(rows_, localized(trait.textId), panel_->pointAt(nameX, heightShare), nameStyle);
}

void ExpdSynergyLayer::setSprElement(const HiredExpd& trait, float heightShare) {
    Vec2 position = panel_->pointAt(firstPortraitX, heightShare);
    for (const HiredMan* definition : trait.companions) {
        // The result is dereferenced at once, so the manager must know every companion that a
        // trait lists.
        const CpHiredMan& companion = *HiredManManager::get().getCpHiredMan(definition);
        Sprite* portrait = addSprite(rows_, CompanionSprite::pictureOf(companion), position);
        portrait->setScale(portraitScale);
        // The step comes from the portrait just placed, so pictures of different widths still line
        // up one after another.
        position.x += portraitPitch * portrait->getWidth();
    }
}

}  // namespace dusk
