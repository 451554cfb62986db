/*
 * Builds a column of four buttons on one panel, each calling a handler with the popup as its
 * sender. The menu has to be made before the first entry, because addEntry both fills it and
 * counts it.
 */
#include "popup/MenuLayer.h"

#include "data/text/GlobalString.h"

namespace dusk {
namespace {

constexpr float firstEntryY = 410;
constexpr float entrySpacing = 100;

}  // namespace

MenuLayer* MenuLayer::create(Handler onResume, Handler onOption, Handler onGiveUp, Handler onStopGame) {
    auto* popup = makeAutoreleased<MenuLayer>();
    popup->initWithTarget(std::move(onResume));
    popup->makeMenu();
    popup->addEntry("g_resume", [popup] { popup->closeInvoke(); });
    popup->addEntry("g_option", std::move(onOption));
    popup->addEntry("g_giveUp", std::move(onGiveUp));
    popup->addEntry("g_stop_game", std::move(onStopGame));
    return popup;
}

void MenuLayer::addEntry(const std::string& textId, Handler handler) {
    // The row is the number of entries already in the menu, so the order of calls sets the layout:
    // y is 410, 310, 210 and 110 for the four. Anything else added to the menu would take up a
    // row.
    const auto row = static_cast<float>(menu_->getChildren().size());
    addButton(menu_, localized(textId), captionSize, ButtonPictures::set("button_medium"),
              {panel_->getWidth() / 2, firstEntryY - row * entrySpacing}, [this, handler] { handler(this); });
}

}  // namespace dusk
