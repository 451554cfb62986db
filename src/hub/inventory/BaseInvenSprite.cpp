/*
 * Places icons on the grid, tests touches against them and switches their overlays. A slot gets
 * only a glass from makeSlot, while addGlowAndGlass gives an icon both; each stays hidden until
 * showGlass or showGlow. Storing type and order moves nothing, so the caller positions the sprite
 * itself.
 */
#include "hub/inventory/BaseInvenSprite.h"

#include "engine/sprites/SpriteFrameCache.h"
#include "framework/Layout.h"

namespace dusk {
namespace {

constexpr Vec2 firstCell{79, 500};
constexpr float cellPitch = 94;
constexpr float touchSlack = 2;

constexpr int slotGlassZ = 10;
constexpr int equippedMarkZ = 15;
constexpr int glassZ = 18;
constexpr int glowZ = 20;

constexpr Pulse upgradeMarkPulse{.first = 15, .second = 155, .seconds = 0.8f};

Sprite* addOverlay(Node* icon, const std::string& frame, int z) {
    Sprite* overlay = addSprite(icon, frame, BaseInvenSprite::iconCenter, z);
    overlay->setVisible(false);
    return overlay;
}

}  // namespace

Vec2 BaseInvenSprite::gridPosition(int order) {
    // Order 8 is column 2, row 1: x = 79 + 2 * 94 = 267, y = 500 - 94 = 406.
    return firstCell + Vec2{order % gridColumns, -(order / gridColumns)} * cellPitch;
}

bool BaseInvenSprite::checkContainsPoint(Vec2 point) const {
    // The slack widens a 90-unit icon to 94, the cell pitch, so neighbouring touch areas meet
    // without a gap.
    const Vec2 corner = convertToWorldSpace({}) - Vec2{touchSlack, touchSlack};
    const Size size{getWidth() + 2 * touchSlack, getHeight() + 2 * touchSlack};
    return isVisible() && Rect(corner, size).contains(point);
}

void BaseInvenSprite::showGlow(bool shown) {
    // Slots have no glow, so asking one for it does nothing.
    if (glow_) glow_->setVisible(shown);
}

void BaseInvenSprite::showGlass(bool shown) {
    if (glass_) glass_->setVisible(shown);
}

void BaseInvenSprite::setTypeAndOrder(InvenType type, int order) {
    type_ = type;
    order_ = order;
}

void BaseInvenSprite::setPicture(const std::string& frame) {
    setSpriteFrame(frame.empty() ? "icon_missing.png" : frame);
}

void BaseInvenSprite::makeSlot(int order) {
    setPicture("icon_emptyslot.png");
    glass_ = addOverlay(this, "icon_inner_glow.png", slotGlassZ);
    order_ = order;
}

void BaseInvenSprite::addGlowAndGlass() {
    glass_ = addOverlay(this, "icon_inner_glow.png", glassZ);
    glow_ = addOverlay(this, "icon_glow.png", glowZ);
}

Sprite* BaseInvenSprite::addEquippedMark() {
    return addOverlay(this, "icon_equip_1.png", equippedMarkZ);
}

Sprite* BaseInvenSprite::addUpgradeMark() {
    if (!SpriteFrameCache::getInstance().findFrame("upgrade_glow.png")) return nullptr;
    return addPulsingMark(this, "upgrade_glow.png", "upgrade.png", upgradeMarkPosition, glowZ, upgradeMarkPulse);
}

}  // namespace dusk
