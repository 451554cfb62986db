/*
 * Draws a cell of the talent tree and answers whether its rank can go up or down. The icon stores
 * no progress: the count comes from the tree's chosen index and the permissions from the flags of
 * the ranks. After a change of the tree, iconColorRefresh() must therefore run to bring the look
 * up to date. The ranks are held by address and must outlive the icon.
 */
#include "hub/talents/TreeSprite.h"

#include "engine/sprites/SpriteFrameCache.h"
#include "framework/Layout.h"
#include "state/talents/TalentTree.h"

namespace dusk {
namespace {

constexpr Vec2 center{32, 32};
constexpr float glassScale = 0.7111f;
constexpr Vec2 rankPosition{60, 8};
constexpr float rankSize = 22;
constexpr Color3 unfinishedColor{135, 135, 135};
constexpr const char* fallbackTalent = "pHireDamageUp1";

std::string pictureOf(const TalentItem& rank, bool grey) {
    const char* suffix = grey ? "_grey.png" : ".png";
    const std::string own = rank.getUniqueId() + suffix;
    // Without a frame of its own, a talent gets the fallback picture, grey or coloured as asked.
    return SpriteFrameCache::getInstance().findFrame(own) ? own : fallbackTalent + std::string(suffix);
}

bool hasFlag(const TalentItem* rank, TalentItem::Flag flag) {
    // Null counts as having no flag, so canRankUp() is false after the last rank and canRankDown()
    // before the first.
    return rank && (rank->flags & flag) != 0;
}

}  // namespace

TreeSprite* TreeSprite::create(Ranks& ranks) {
    auto* icon = makeAutoreleased<TreeSprite>();
    icon->initWithTalentTree(ranks);
    return icon;
}

void TreeSprite::initWithTalentTree(Ranks& ranks) {
    ranks_ = &ranks;
    enabledFrame_ = addSprite(this, "frame_talent_enabled.png", center);
    glass_ = addSprite(this, "icon_inner_glow.png", center);
    glass_->setScale(glassScale);
    glow_ = addSprite(this, "frame_talent_select.png", center, -1);
    showGlass(false);
    showGlow(false);

    addSprite(this, "TalentFrame-RankBorder.png", rankPosition);
    rankLabel_ = addLabel(this, "", rankPosition, {.size = rankSize});
    // Last, because it uses the frame and the label made above.
    iconColorRefresh();
}

void TreeSprite::iconColorRefresh() {
    setPicture(pictureOf(ranks_->front(), !currentRank()));
    setColor(nextRank() ? unfinishedColor : colors::white);
    if (nextRank()) showGlow(false);  // the tooltip marks the selected icon again
    enabledFrame_->setVisible(canRankUp());
    rankLabel_->setString(std::to_string(learnedCount()));
}

int TreeSprite::learnedCount() const {
    const TalentItem& cell = ranks_->front();
    // The index counts from 0, so 1 means two learned ranks, and -1 means none.
    return TalentTree::get().tree().chosenIndex[cell.row][cell.column] + 1;
}

TalentItem* TreeSprite::rankAt(int index) const {
    // std::ssize is signed, so a negative index compares correctly and gives null, as does one
    // past the end.
    return index >= 0 && index < std::ssize(*ranks_) ? &(*ranks_)[index] : nullptr;
}

bool TreeSprite::canRankUp() const {
    return hasFlag(nextRank(), TalentItem::selectable);
}

bool TreeSprite::canRankDown() const {
    return hasFlag(currentRank(), TalentItem::removable);
}

void TreeSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    setTypeAndOrder(type, order);
    setPosition(type == InvenType::equipped ? Vec2{(35 + 47 * order) * 2, 156} : gridPosition(order));
}

}  // namespace dusk
