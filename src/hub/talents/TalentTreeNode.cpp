/*
 * Builds the talent page and hands the player's choices to TalentTree, which holds the state of
 * the tree. The icons point into the tree's cells, so a choice needs no new icons: rankUp(),
 * rankDown() and unlearn() change the tree, call spriteRefresh() to show the result and then save.
 * The selected icon feeds the heading, the descriptions and the rank buttons, and a second
 * TreeSprite on the same ranks serves as its large picture.
 */
#include "hub/talents/TalentTreeNode.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/skills/SkillEffect.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/scene/StatusScene.h"
#include "hub/talents/TreeSprite.h"
#include "popup/ConfirmLayer.h"
#include "state/talents/TalentTree.h"

namespace dusk {
namespace {

// Lets toggleConfirmLayer() find the popup it made earlier among the hub's children, so no other
// child may carry this tag.
constexpr int confirmationTag = 999567;
constexpr int titleZ = 10;

// From the window's centre.
constexpr Vec2 titleOffset{-200, 280};
constexpr Size titleBox{380.16f, 60};
constexpr float japaneseTitleShift = 6.336f;

// In the left container.
constexpr Vec2 firstIcon{130, 510};
constexpr Vec2 iconPitch{90, -72};
constexpr Vec2 rankUpPosition{745.536f, 152};
constexpr Vec2 rankDownPosition{910.272f, 152};
constexpr Vec2 resetPosition{105.6f, 140};
constexpr float captionSize = 22;

// Their x counts from the window's middle.
constexpr Vec2 picturePosition{211.2f, 492};
constexpr Vec2 namePosition{384.384f, 500};
constexpr Size nameBox{232.32f, 60};
constexpr Vec2 rankPosition{416.064f, 460};
constexpr Size rankBox{380.16f, 60};

// In the tooltip's content.
constexpr float textX = 321.024f;
constexpr float textTop = 100;
constexpr float textWidth = 280;
constexpr float textGap = 25;
constexpr float visibleTextHeight = 228;
constexpr float reasonSize = 22;
constexpr Color3 reasonColor{255, 60, 50};

bool speaks(Global::Type language) {
    return GlobalString::get().getGlobalType() == language;
}

float textSize() {
    return speaks(Global::zhs) ? 22 : 24;
}

bool isChosen(const TalentItem& rank) {
    return (rank.flags & TalentItem::chosen) != 0;
}

TreeSprite& asTalent(BaseInvenSprite* sprite) {
    // Unchecked, and valid because addIcons() puts only TreeSprites on the page. The sprite must
    // not be null.
    return static_cast<TreeSprite&>(*sprite);
}

/// Empty without a rank, or for one that has no effect.
std::string descriptionOf(const TalentItem* rank) {
    return rank && rank->effect ? localized(rank->effect->ranks.front().descriptionId) : "";
}

/// Why a talent cannot be learned; empty when it can be, or is learned already.
std::string obstacleOf(const TreeSprite& icon) {
    // A learned talent reports no obstacle, even if its next rank is still locked.
    if (icon.currentRank() || icon.canRankUp()) return "";
    // Tested before the row, so a player without points reads this first, even for a talent whose
    // row is locked too.
    if (TalentTree::get().pointsLeft() <= 0) return localized("g_zeroPoint");

    const int row = icon.getRanks().front().row;
    // A row asks for pointsPerRow points for each row above it: if that were 5, row 2 would name
    // 10. Row 0 asks for none, so there is nothing to explain.
    return row > 0 ? formatText(localized("g_unableReason"), TalentTree::pointsPerRow * row) : "";
}

}  // namespace

bool TalentTreeNode::initWithStatusScene(StatusScene* hub) {
    if (!init(hub)) return false;

    addSprite(this, "talent_bg_back.png", winCenter());
    addBackdrop("talent_bg.png", contentZ);
    addPointsTitle();
    addIcons();
    addLabels();
    addButtons();
    infoLabel_->setString(localized("g_tallent_info"));

    // Both calls need the labels and buttons to exist. This one hides the heading and the rank
    // buttons, as the page opens without a selection.
    removeTooltip();
    spriteRefresh();
    return true;
}

void TalentTreeNode::addPointsTitle() {
    Sprite* title = addSprite(this, "talent_point_title.png", winCenter() + titleOffset, titleZ);
    const Vec2 shift{speaks(Global::ja) ? japaneseTitleShift : 0, 0};
    pointsLabel_ = addLabel(title, "", title->getCenter() + shift, {.size = textSize(), .box = titleBox});
}

void TalentTreeNode::addIcons() {
    for (int row = 0; row < Talent::rowCount; ++row) {
        for (int column = 0; column < Talent::columnCount; ++column) {
            // Must stay a reference: the icon keeps the address of this vector, and rankUp() and
            // rankDown() pass pointers to its elements to the tree.
            auto& ranks = TalentTree::get().tree().cells[row][column];
            // A cell without a talent gets no icon, but the others keep their places, because
            // order and position come from row and column.
            if (ranks.empty() || ranks.front().kind == TalentItem::Kind::blank) continue;

            TreeSprite* icon = TreeSprite::create(ranks);
            addIcon(icon, InvenType::grid, row * Talent::columnCount + column, contentZ);
            // Set after addIcon(), so that the tree's own spacing has the last word. Row 2, column
            // 1 stands at x = 130 + 90 = 220 and y = 510 - 2 * 72 = 366.
            icon->setPosition(firstIcon + Vec2{iconPitch.x * column, iconPitch.y * row});
        }
    }
}

void TalentTreeNode::addLabels() {
    const auto addText = [this](float size, Color3 color) {
        // These texts get no position here, because showDescriptions() stacks them anew for the
        // selected talent. The name and the rank stay in place on the page itself.
        return addLabel(tooltipNode_, "", {}, {.size = size, .color = color, .box = {textWidth, 0}});
    };
    reasonLabel_ = addText(reasonSize, reasonColor);
    currentEffectLabel_ = addText(textSize(), colors::white);
    nextHeader_ = addText(textSize(), colors::body);
    nextEffectLabel_ = addText(textSize(), colors::white);

    const LabelStyle nameStyle{.size = textSize(), .color = colors::title, .box = nameBox};
    nameLabel_ = addLabel(this, "", fromMiddle(namePosition), nameStyle, contentZ);
    rankLabel_ = addLabel(this, "", fromMiddle(rankPosition), {.size = textSize(), .box = rankBox}, contentZ);
}

void TalentTreeNode::addButtons() {
    pageMenu_ = addMenu(leftContainer_);
    const auto add = [this](const char* textId, float size, Vec2 position, Handler handler) {
        return addButton(pageMenu_, localized(textId), size, ButtonPictures::small(), position, std::move(handler));
    };
    const bool english = speaks(Global::en);
    rankUpButton_ = add("g_rankUp", english ? 20 : captionSize, rankUpPosition, [this] { rankUp(); });
    rankDownButton_ = add("g_rankDown", english ? 18 : captionSize, rankDownPosition, [this] { rankDown(); });
    resetButton_ = add("g_unlearn", captionSize, resetPosition, [this] { toggleConfirmLayer(); });
}

void TalentTreeNode::spriteRefresh() {
    for (const auto& icon : invenSprites_) asTalent(icon).iconColorRefresh();
    setTotalPointLabel();
    setRankButtonState();
    resetTreeButtonSeletable();
    // Selecting the same icon again renews its rank, texts and buttons after a choice.
    if (tooltipSprite_) setSpriteToolTip(tooltipSprite_);
}

void TalentTreeNode::setTotalPointLabel() {
    pointsLabel_->setString(formatText(localized("g_leftPoint"), TalentTree::get().pointsLeft()));
}

void TalentTreeNode::resetTreeButtonSeletable() {
    resetButton_->setEnabled(TalentTree::get().spentPoints() > 0);
}

TreeSprite* TalentTreeNode::selectedIcon() const {
    return static_cast<TreeSprite*>(tooltipSprite_.get());
}

void TalentTreeNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    BaseInvenNode::setSpriteToolTip(sprite);
    const TreeSprite& icon = asTalent(sprite);
    setTooltipExtra(place(this, TreeSprite::create(icon.getRanks()), fromMiddle(picturePosition), contentZ));

    // Before the first rank is learned there is no current one, so the next one lends its name.
    // One of the two exists, since addIcons() skips empty cells.
    const TalentItem* named = icon.currentRank() ? icon.currentRank() : icon.nextRank();
    nameLabel_->setString(localized(named->getEffectName()));
    rankLabel_->setString(fmt::format("{}/{}", icon.learnedCount(), icon.getRanks().size()));
    showHeading(true);
    showDescriptions(icon);
    setButtonState(icon);
    setRankButtonState();
}

void TalentTreeNode::removeTooltip() {
    BaseInvenNode::removeTooltip();
    pageMenu_->setVisible(true);  // for the reset button
    showHeading(false);
    for (Node* label : std::initializer_list<Node*>{reasonLabel_, currentEffectLabel_, nextHeader_, nextEffectLabel_}) {
        label->setVisible(false);
    }
}

void TalentTreeNode::showHeading(bool shown) {
    // The element type is spelled out because labels and buttons differ in type, and a bare braced
    // list could not be deduced.
    for (Node* part : std::initializer_list<Node*>{nameLabel_, rankLabel_, rankUpButton_, rankDownButton_}) {
        part->setVisible(shown);
    }
}

void TalentTreeNode::showDescriptions(const TreeSprite& icon) {
    float top = textTop;
    // Places a text at top and moves top below it. An empty text is hidden and takes up no room,
    // so the order of the calls is the order on the screen.
    const auto stack = [&top](OutLineLabel* label, const std::string& text) {
        label->setVisible(!text.empty());
        if (text.empty()) return;
        label->setString(text);
        top = TooltipPane::stack(label, textX, top) - textGap;
    };

    stack(reasonLabel_, obstacleOf(icon));
    stack(currentEffectLabel_, descriptionOf(icon.currentRank()));
    stack(nextHeader_, icon.currentRank() && icon.nextRank() ? localized("g_nextDescription") : "");
    stack(nextEffectLabel_, descriptionOf(icon.nextRank()));
    // The part of the texts that does not fit into the visible height. The last text left a gap
    // too many, which is taken off again. For texts 150 and 120 high, top ends at 100 - 150 - 25 -
    // 120 - 25 = -220; the height is 100 + 220 - 25 = 295, and the limit 295 - 228 = 67.
    tooltipPane_->setScrollLimit(textTop - top - textGap - visibleTextHeight);
}

void TalentTreeNode::setButtonState(const TreeSprite& icon) {
    rankUpButton_->setEnabled(icon.canRankUp());
    rankDownButton_->setEnabled(icon.canRankDown());
}

void TalentTreeNode::setRankButtonState() {
    // The extra is the large picture from setSpriteToolTip(), hence the cast; without a selection
    // there is nothing to recolour.
    if (tooltipExtra_) static_cast<TreeSprite&>(*tooltipExtra_).iconColorRefresh();
}

void TalentTreeNode::rankUp() {
    // Needs a selection, as selectedIcon() is dereferenced unchecked. removeTooltip() hides the
    // rank buttons, so they cannot be pressed without one.
    auto& ranks = selectedIcon()->getRanks();
    // Ranks are taken from the front, so the first unchosen one is next. If there is none, the
    // tree stays as it is.
    const auto unchosen = std::ranges::find_if(ranks, [](const TalentItem& rank) { return !isChosen(rank); });
    if (unchosen != ranks.end()) TalentTree::get().selectEffect(&*unchosen);
    spriteRefresh();
    save();
}

void TalentTreeNode::rankDown() {
    auto& ranks = selectedIcon()->getRanks();
    // Searched from the back, so the highest chosen rank goes first: with ranks 1 and 2 of 3
    // chosen, rank 2 is given back and rank 1 remains.
    const auto chosen = std::ranges::find_if(ranks.rbegin(), ranks.rend(), isChosen);
    if (chosen != ranks.rend()) TalentTree::get().deleteEffect(&*chosen);
    spriteRefresh();
    save();
}

void TalentTreeNode::toggleConfirmLayer() {
    auto* confirmation = hub_->getChildByTag<ConfirmLayer>(confirmationTag);
    if (!confirmation) {
        confirmation = ConfirmLayer::create(
            localized("g_talent_reset"), [this] { unlearn(); }, [this] { toggleConfirmLayer(); });
        // Added hidden, so that the toggle below opens it the first time as well.
        addHidden(hub_, confirmation, StatusScene::popupZ)->setTag(confirmationTag);
    }
    hub_->togglePopup(confirmation);
}

void TalentTreeNode::unlearn() {
    toggleConfirmLayer();
    // The selection goes before the refresh, which would otherwise fill the tooltip again.
    removeTooltip();
    TalentTree::get().resetTree();
    spriteRefresh();
    save();
}

}  // namespace dusk
