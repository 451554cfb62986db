/*
 * Builds the expedition popup and passes calls on to its panels. The panels are made once, side by
 * side and with their buttons off, until setLayerMenu switches them together with the hub's back
 * button. When a button is pressed, checkClickPanelBtn turns the sender back into its panel.
 */
#include "hub/expeditions/ExpdLayer.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "state/expeditions/ExpdManager.h"

namespace dusk {
namespace {

constexpr LabelStyle titleStyle{.size = 30, .fit = {211.2f, 0}};
constexpr std::size_t mostPanels = 3;
constexpr float firstPanelX = 263;
constexpr float panelGap = 5;

}  // namespace

ExpdLayer* ExpdLayer::create(const ExpdPanel::ButtonHandler& onButton, std::function<void(bool)> enableBackButton) {
    auto* popup = makeAutoreleased<ExpdLayer>();
    // Runs while enableBackButton_ is still empty, so it must not reach setLayerMenu: calling an
    // empty std::function throws. That is why initExpd switches the panels' buttons directly.
    popup->initExpd(onButton);
    popup->enableBackButton_ = std::move(enableBackButton);
    return popup;
}

void ExpdLayer::makePanel() {
    setPanel("se_popup.png");
    panel_->setPositionY(winSize().height * 0.45f);
}

void ExpdLayer::initExpd(const ExpdPanel::ButtonHandler& onButton) {
    initWithTarget({});
    addLabel(panel_, localized("g_expd"), panel_->pointAt(0.5f, 0.85f), titleStyle);

    float x = firstPanelX;
    // Five areas give three panels, two areas give two. With panels 200 wide they start at x =
    // 263, 468 and 673.
    const std::size_t count = std::min(mostPanels, ExpdManager::get().areas().size());
    while (panels_.size() < count) {
        ExpdPanel* areaPanel = ExpdPanel::create(onButton);
        areaPanel->setMenuEnabled(false);
        panels_.emplace_back(place(panel_, areaPanel, {x, areaPanel->getHeight() * 0.6f}));
        x += areaPanel->getWidth() + panelGap;
    }
}

void ExpdLayer::setLayerMenu(bool enabled) {
    for (const auto& areaPanel : panels_) areaPanel->setMenuEnabled(enabled);
    enableBackButton_(enabled);
}

ExpdPanel* ExpdLayer::checkClickPanelBtn(const Node* sender) const {
    for (const auto& areaPanel : panels_) {
        // The test of sender keeps a null one from matching a panel that has no button.
        if (sender && areaPanel->getButton() == sender) return areaPanel;
    }
    return nullptr;
}

void ExpdLayer::refreshPanels() {
    for (const auto& areaPanel : panels_) areaPanel->refresh();
}

}  // namespace dusk
