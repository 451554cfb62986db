/*
 * Builds a tab button from a table of looks and adds the caption, the marks and the inert state to
 * an ordinary toggle. `create` stores the value and then looks up the style; the style decides the
 * frames, the caption's box and whether marks exist. The selected index is the tab's whole state:
 * callers set it to light the tab or put it out, and `activate` checks it before a tap goes
 * through.
 */
#include "hub/scene/TabMenuItem.h"

#include <algorithm>

#include "engine/ui/MenuItemSprite.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

using Style = TabMenuItem::Style;

struct Look {
    Style style;
    const char* offFrame;
    const char* onFrame;
    // With two, a tap on a lit tab moves it from index 1 to 2, which looks the same. With one, as
    // in the hub, it goes back to 0 until the handler lights it again.
    int litSubItems;
    float captionSize;
    float captionWidth;
    float captionLift;
};

// Found by `style` and not by position, since the style numbers have gaps; the rows may stand in
// any order.
constexpr Look looks[] = {
    {Style::bagPage, "inven_tab_1off.png", "inven_tab_1on.png", 2, 20, 116.16f, -6},
    {Style::plain, "inven_tab_off.png", "inven_tab_on.png", 2, 24, 116.16f, -2},
    {Style::plainAlias, "inven_tab_off.png", "inven_tab_on.png", 2, 24, 116.16f, -2},
    {Style::lowCaption, "inven_tab_off.png", "inven_tab_on.png", 2, 24, 116.16f, -6},
    {Style::hub, "tab.png", "tab_on.png", 1, 26, 168.96f, -2},
};

// For the hub's tabs this gives 26 * 1.6 = 41.6, so the caption is fitted into 168.96 by 41.6.
constexpr float oneLine = 1.6f;  ///< the height that holds a caption, in font sizes
constexpr int captionZ = 1;
constexpr int markZ = 99999;
constexpr float markY = 74;
constexpr Pulse upgradePulse{.first = 15, .seconds = 0.9f};

MenuItem* makeSubItem(const char* frame) {
    // No callback of its own: the toggle's handler answers the tap.
    return MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), nullptr);
}

}  // namespace

TabMenuItem* TabMenuItem::create(const std::string& caption, Handler handler, int value, Style style) {
    auto* tab = makeAutoreleased<TabMenuItem>();
    tab->value_ = value;
    return tab->initWithCaption(caption, std::move(handler), style) ? tab : nullptr;
}

bool TabMenuItem::initWithCaption(const std::string& caption, Handler handler, Style style) {
    const Look* look = std::ranges::find(looks, style, &Look::style);
    // Checked before anything is added. A number such as 3, which has no row, makes `create`
    // return null.
    if (look == std::end(looks)) return false;

    setCallback(std::move(handler));
    // The unlit picture goes first, because `off` is index 0 and `on` is index 1.
    addSubItem(makeSubItem(look->offFrame));
    for (int i = 0; i < look->litSubItems; ++i) addSubItem(makeSubItem(look->onFrame));

    const Size box{look->captionWidth, look->captionSize * oneLine};
    caption_ = addLabel(this, caption, getCenter() + Vec2{0, look->captionLift},
                        {.size = look->captionSize, .fit = box}, captionZ);
    if (style == Style::hub) addMarks();
    return true;
}

void TabMenuItem::addMarks() {
    newMark_ = addPulsingMark(this, "new_glow.png", "new.png", {}, markZ);
    // Half the mark's width from the left puts its edge on the tab's edge; the upgrade mark
    // mirrors this on the right.
    newMark_->setPosition(newMark_->getWidth() / 2, markY);
    upgradeMark_ = addPulsingMark(this, "upgrade_glow.png", "upgrade.png", {}, markZ, upgradePulse);
    upgradeMark_->setPosition(getWidth() - upgradeMark_->getWidth() / 2, markY);
}

// Moves the caption as well as the look. The hub's bar sets the index directly, so its captions
// stay where `captionLift` put them.
void TabMenuItem::setLit(bool lit) {
    setSelectedIndex(lit ? on : off);
    caption_->setPosition(pointAt(0.5f, lit ? 0.35f : 0.3f));
}

void TabMenuItem::showNewMark(bool shown) {
    // Null for every style but `hub`.
    if (newMark_) newMark_->setVisible(shown);
}

void TabMenuItem::showUpgradeMark(bool shown) {
    if (upgradeMark_) upgradeMark_->setVisible(shown);
}

void TabMenuItem::setOpacity(std::uint8_t opacity) {
    MenuItemToggle::setOpacity(opacity);
    caption_->setOpacity(opacity);
}

void TabMenuItem::activate() {
    // An inert tab swallows the tap: it neither moves to another look nor runs its handler.
    if (getSelectedIndex() != inert) MenuItemToggle::activate();
}

}  // namespace dusk
