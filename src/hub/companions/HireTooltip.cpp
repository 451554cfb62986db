// The companions page: the panel on the right.

#include <fmt/core.h>

#include "data/objects/BaseObject.h"
#include "data/stats/Coefficient.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "hub/companions/CompanionBonus.h"
#include "hub/companions/HireInvenNode.h"
#include "hub/companions/HireSprite.h"
#include "state/Reforge.h"
#include "state/companions/HiredManManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr float panelX = 348;  ///< from the window's middle
constexpr int panelZ = 201;

// From the middle of the panel's left edge.
constexpr Vec2 portraitPosition{48.576f, 158};
constexpr Vec2 namePosition{196.416f, 158};
constexpr Vec2 troopStart{200.64f, 110};
constexpr Vec2 reforgePosition{66.7f, -168};
constexpr Vec2 buyPosition{149, -168};
constexpr Vec2 equipPosition{231.5f, -168};

constexpr LabelStyle nameStyle{.size = 24, .fit = {190.08f, 0}};
constexpr LabelStyle troopStyle{.size = 20, .fit = {112, 0}};
constexpr float captionSize = 22;
constexpr float coinScale = 0.6f;

// The texts in the tooltip's content.
constexpr float openingBottom = 185;
constexpr float openingTop = 418;
constexpr float textX = 320.5f;
constexpr float textWidth = 274.56f;
constexpr float strengthPitch = 25;
constexpr float bonusPitch = 30;
constexpr float textSize = 22;
constexpr float bonusSize = 20;
constexpr Color3 dormantColor{160, 155, 175};
constexpr float ownedScrollMargin = 40;
constexpr float lockedScrollMargin = 115;

/// Writes into the tooltip from the top down.
class TextColumn {
public:
    // Starting a column empties the tooltip, so there must be only one column for each filling.
    explicit TextColumn(Node* content) : content_(content) { content->removeAllChildren(); }

    void addLine(const std::string& text, float size, float pitch, Color3 color = colors::white) {
        const LabelStyle style{.size = size, .color = color, .fit = {textWidth, 0}};
        // The anchor is the middle of the text's left edge, so lines of any length begin at 320.5
        // - 274.56 / 2 = 183.22. With the top at 98 and a pitch of 30, the text is centred on 83
        // and the next line starts from 68.
        addLabel(content_, text, {textX - textWidth / 2, top_ - pitch / 2}, style)->setAnchorPoint({0, 0.5f});
        top_ -= pitch;
    }

    /// Answers its height.
    float addParagraph(const std::string& text, Color3 color) {
        const LabelStyle style{.size = textSize, .color = color, .box = {textWidth, 0}, .align = TextHAlignment::left};
        OutLineLabel* label = addLabel(content_, text, {}, style);
        // The label was made without a position and gets it here, below what is already written.
        // The answer is the top for whatever follows.
        top_ = TooltipPane::stack(label, textX, top_);
        return label->getShownSize().height;
    }

private:
    Node* content_;
    // Taking off half the window's height makes this a height above its middle: in a window 640
    // high, 418 becomes 98.
    float top_ = openingTop - winCenter().y;
};

std::string strengthLine(const char* textId, float base, const CpHiredMan& companion, Stat::Att bonus) {
    // The rolled bonus is a fraction on top of the base: 200 with a roll of 0.25 gives 250.
    // Without a roll the base stays as it is.
    const float factor = 1 + rolledValue(companion.rolledValues, bonus).value_or(0);
    return fmt::format("{} {}", localized(textId), toInt(base * factor));
}

void addLifeAndDamage(TextColumn& column, const CpHiredMan& companion) {
    const BaseObject* body = companion.definition->spawn.object;
    // Without a body there is nothing to multiply, so both lines are left out.
    if (!body) return;

    // The row is that of the companion's level, not the hero's. Its figure is multiplied by the
    // body's own: 100 in the row and 1.5 on the body give a base of 150, to which `strengthLine`
    // adds the rolled bonus.
    const Coefficient::Row& level = Coefficient::get()[toInt(companion.stat(Stat::level))];
    const float life = level[Coefficient::companionLife] * body->getStatValue(Stat::maxLife, ValuesType::multiple);
    const float damage = level[Coefficient::companionDamage] * body->getStatValue(Stat::damage, ValuesType::multiple);
    column.addLine(strengthLine("g_life", life, companion, Stat::statmaxLife), textSize, strengthPitch);
    column.addLine(strengthLine("g_damage", damage, companion, Stat::statdamage), textSize, strengthPitch);
}

}  // namespace

void HireInvenNode::addRightPanel() {
    rightPanel_ = addSprite(this, "hiredBg_rightside.png", fromMiddle(panelX, winCenter().y), panelZ);
    tooltipPane_->setOpening(openingBottom, openingTop);

    const Vec2 origin = rightPanel_->pointAt(0, 0.5f);
    pageMenu_ = addMenu(rightPanel_);
    pageMenu_->setVisible(false);
    // The blank caption is filled in by `showButtons`, since it changes with the companion's place
    // in the party.
    equipButton_ = addButton(
        pageMenu_, " ", captionSize, ButtonPictures::small(), origin + equipPosition, [this] { equipToggle(); },
        ClickSound::equipItem);
    reforgeButton_ = addButton(pageMenu_, localized("g_reforge"), captionSize, ButtonPictures::small(),
                               origin + reforgePosition, [this] { toggleReforgeInfoLayer(); });
    buyButton_ = addButton(pageMenu_, " ", captionSize, ButtonPictures::pair("button_medium"), origin + buyPosition,
                           [this] { buyHiredMan(); });
    // The caption moves to the right of the button's middle to make room for the coin on the left.
    buyButton_->getLabel()->setPosition(buyButton_->pointAt(0.6f, 0.5f));
    addSprite(buyButton_, "gold_s.png", buyButton_->pointAt(0.25f, 0.5f), 1)->setScale(coinScale);
}

void HireInvenNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    // Has to come first, since `tooltipCompanion` reads the icon that the base class takes over
    // here. The icon must carry a companion: an empty slot would give null, which the next line
    // dereferences.
    BaseInvenNode::setSpriteToolTip(sprite);
    CpHiredMan& companion = *tooltipCompanion();
    showHeading(companion);
    showDetails(companion);
    showButtons(companion);
}

// The companion is not const because `HireSprite::create` keeps a pointer through which it can be
// changed. Portrait, name and troop size hang from one node, so `setTooltipExtra` receives them as
// a single piece.
void HireInvenNode::showHeading(CpHiredMan& companion) {
    Node* heading = place(rightPanel_, Node::create(), rightPanel_->pointAt(0, 0.5f));
    place(heading, HireSprite::create(&companion), portraitPosition);
    addLabel(heading, companionName(*companion.definition), namePosition, nameStyle);

    const std::string troop = formatText(localized("g_hired_maxRegen"), companion.definition->spawn.maxAlive);
    addLabel(heading, troop, troopStart, troopStyle)->setAnchorPoint({0, 0.5f});
    setTooltipExtra(heading);
}

void HireInvenNode::showDetails(const CpHiredMan& companion) {
    TextColumn column(tooltipNode_);
    if (companion.unlocked) addLifeAndDamage(column, companion);

    const auto bonuses = CompanionBonus::allOf(companion, hero().level());
    // The first two options are life and damage, whose rolls are already worked into the strength
    // lines. The list therefore begins with the third, and is empty for a companion that has no
    // more than two.
    for (std::size_t i = CompanionBonus::commonLines; i < bonuses.size(); ++i) {
        // `text` reads the rolled value, so a bonus that is not learned must fall back to `name`.
        const bool inForce = companion.unlocked && bonuses[i].isInReach() && bonuses[i].isLearned();
        column.addLine(inForce ? bonuses[i].text() : bonuses[i].name(), bonusSize, bonusPitch,
                       inForce ? colors::body : dormantColor);
    }

    // Follows the paragraph written last: the unlock condition if one is shown, otherwise the
    // description.
    float lastHeight = column.addParagraph(localized("g_" + companion.uniqueId() + "_desc"), colors::white);
    const std::string& condition = companion.definition->unlockTextId;
    if (!companion.unlocked && !condition.empty()) lastHeight = column.addParagraph(localized(condition), colors::red);
    // A last paragraph 60 high gives a limit of 60 + 40 = 100 for an unlocked companion and 60 +
    // 115 = 175 for a locked one.
    tooltipPane_->setScrollLimit(lastHeight + (companion.unlocked ? ownedScrollMargin : lockedScrollMargin));
}

void HireInvenNode::showButtons(const CpHiredMan& companion) {
    const bool inParty = companion.slot != CpHiredMan::noSlot;
    // Counts the icons in the row, not the manager's members, so the row has to be up to date by
    // now. Four icons fill a party of 4 but leave room in one of 5.
    const bool partyFull = std::ssize(equipSprites_) >= HiredManManager::get().partySize();
    equipButton_->setVisible(companion.unlocked);
    equipButton_->setString(localized(inParty ? "g_bUnequip" : "g_bEquip"));
    // A member can be taken out even when the party is full. Anyone else needs a free slot and
    // must not be on an expedition.
    equipButton_->setEnabled(inParty || (!partyFull && !companion.onExpedition));
    reforgeButton_->setVisible(companion.unlocked);

    const int price = companion.definition->goldPrice;
    // Buying requires a locked companion and the other two buttons an unlocked one, so they never
    // appear together. A price of zero or less hides the button.
    buyButton_->setVisible(!companion.unlocked && !companion.hired && price > 0);
    buyButton_->setString(std::to_string(price));
}

}  // namespace dusk
