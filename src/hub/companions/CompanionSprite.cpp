/*
 * Draws the portrait that companion icons share, with a hidden expedition banner on top of it.
 * `initWithCompanion` stores the companion and makes the banner, so it has to run before
 * `refreshLeaveExpdMark`, which reads both. An empty place has neither and must not be refreshed.
 */
#include "hub/companions/CompanionSprite.h"

#include <string_view>

#include "data/objects/BaseObject.h"
#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "state/companions/CpHiredMan.h"

namespace dusk {
namespace {

constexpr float rowY = 160;
constexpr float rowPitch = 94;

constexpr Vec2 bannerPosition{45, 20};
constexpr int bannerZ = 15;
constexpr Pulse bannerPulse{.first = 15, .second = 155, .seconds = 0.8f};
constexpr std::uint8_t awayOpacity = 128;

}  // namespace

std::string companionName(const HiredMan& companion) {
    return companion.spawn.object ? localized(companion.spawn.object->textId) : "";
}

std::string CompanionSprite::pictureOf(const CpHiredMan& companion) {
    constexpr std::size_t extensionLength = std::string_view(".png").size();
    const std::string& icon = companion.definition->iconName;
    if (companion.unlocked && !icon.empty()) return icon;
    // Four characters or fewer leave no stem before the extension, and the subtraction below would
    // wrap around for an empty name. Otherwise "ranger.png" becomes "ranger_.png".
    if (icon.size() <= extensionLength) return "icon_missing.png";
    return icon.substr(0, icon.size() - extensionLength) + "_.png";
}

void CompanionSprite::initWithCompanion(CpHiredMan* companion) {
    companion_ = companion;
    refreshPicture();
    addGlowAndGlass();
    expeditionMark_ = addBanner("expedition");
}

void CompanionSprite::refreshPicture() {
    setPicture(pictureOf(*companion_));
}

Sprite* CompanionSprite::addBanner(const std::string& stem) {
    const GlobalString& strings = GlobalString::get();
    Sprite* banner = addSprite(this, strings.getGlobalTypeKJE(stem + "_", ".png"), bannerPosition, bannerZ);
    pulse(addSprite(banner, strings.getGlobalTypeKJE(stem + "_glow_", ".png"), banner->getCenter()), bannerPulse);
    banner->setVisible(false);
    return banner;
}

void CompanionSprite::refreshLeaveExpdMark() {
    setOpacity(companion_->onExpedition ? awayOpacity : 255);
    // Set after the portrait's opacity, so that the mark is at full strength while the portrait is
    // at 128.
    expeditionMark_->setOpacity(255);
    expeditionMark_->setVisible(companion_->onExpedition);
}

// The pitch runs from centre to centre: a row that begins at 172 has its place of order 2 at 172 +
// 2 * 94 = 360.
Vec2 CompanionSprite::rowPosition(float rowX, int order) {
    return {rowX + rowPitch * static_cast<float>(order), rowY};
}

}  // namespace dusk
