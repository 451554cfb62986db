/*
 * Adds a caption and a click sound to the picture button. The long `create` sets the pictures,
 * then the sound, then a label fitted to the button's size; the short one stops after the pictures
 * and handler. A press passes through `activate`, which plays the sound before the handler runs.
 */
#include "framework/buttons/ZoMenuItemImage.h"

#include <algorithm>
#include <iterator>

#include "framework/Layout.h"

namespace dusk {
namespace {

constexpr float captionWidthShare = 0.86f;

/// The width that a caption may take: a wide button carries a stud at each end, as far in as 1/3 of its height,
/// and the caption keeps a little air beside each.
float captionRoom(Size button) {
    constexpr float studReach = 0.34f, widestStudReach = 20, air = 4, wideFrom = 1.8f;
    const float room = button.width * captionWidthShare;
    if (button.width <= button.height * wideFrom) return room;
    // A 200 x 50 button is wide, as 200 > 90: the share gives 172, the studs leave 200 - 2 * (17 +
    // 4) = 158, and 158 is taken. At 150 x 100 the studs are ignored and the room is 129.
    return std::min(room, button.width - 2 * (std::min(button.height * studReach, widestStudReach) + air));
}

/// By `ClickSound`.
constexpr const char* soundNames[] = {
    nullptr,          "ui_push_button", "ui_select_icon", "ui_select_tab", "ui_push_button", "ui_push_button_large",
    "ui_select_item", "ui_equip_item",  "ui_sell_item",   "ui_purchase",   "ui_game_start",  "ui_push_upgrade",
};

// A negative number turns into a huge index, so the one upper bound check refuses it as well. The
// table must keep the order of the enum's values.
void play(ClickSound sound) {
    const auto index = static_cast<std::size_t>(sound);
    if (index < std::size(soundNames) && soundNames[index]) playSound(soundNames[index]);
}

}  // namespace

ZoMenuItemImage* ZoMenuItemImage::create(const std::string& caption, float captionSize, const ButtonPictures& pictures,
                                         Handler handler, ClickSound sound) {
    auto* item = makeAutoreleased<ZoMenuItemImage>();
    item->initWithTarget(caption, captionSize, pictures, std::move(handler), sound);
    return item;
}

ZoMenuItemImage* ZoMenuItemImage::create(const std::string& normal, const std::string& selected, Handler handler) {
    auto* item = makeAutoreleased<ZoMenuItemImage>();
    // Calls the base setup directly, so `sound_` stays `none` and `label_` stays null.
    item->initWithNormalImage({normal, selected}, std::move(handler));
    return item;
}

bool ZoMenuItemImage::initWithTarget(const std::string& caption, float captionSize, const ButtonPictures& pictures,
                                     Handler handler, ClickSound sound) {
    if (!initWithNormalImage(pictures, std::move(handler))) return true;
    sound_ = sound;
    // The pictures must be in place by now, because the caption's room and centre are read from
    // the button itself.
    const LabelStyle style{.size = captionSize,
                           .align = TextHAlignment::left,
                           .vAlign = TextVAlignment::top,
                           .fit = {captionRoom(getContentSize()), 0}};
    label_ = addLabel(this, caption, getCenter(), style, 1);
    label_->setTag(captionTag);
    return true;
}

void ZoMenuItemImage::setString(const std::string& caption) {
    if (label_) label_->setString(caption);
}

void ZoMenuItemImage::setOpacity(std::uint8_t opacity) {
    WyMenuItemImage::setOpacity(opacity);
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

void ZoMenuItemImage::activate() {
    // Checked here as well as for the handler's sake, since a disabled button must not click
    // either.
    if (!isEnabled()) return;
    play(sound_);
    MenuItem::activate();
}

}  // namespace dusk
