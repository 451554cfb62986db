/*
 * Builds each reward popup through one shared function, which lays out the title, icon, name and
 * confirm button. The public functions only choose the title, the picture and the name with its
 * colour and box. Nothing here adds the popup to a parent; that is left to the caller.
 */
#include "battle/stageend/RewardPopup.h"

#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "hub/companions/HireSprite.h"
#include "hub/items/ItemSprite.h"
#include "hub/spells/SpellSprite.h"
#include "state/companions/CpHiredMan.h"
#include "state/items/ExItem.h"

namespace dusk {
namespace {

// Positions count from the middle of the popup's bottom edge.
constexpr Vec2 titlePosition{0, 280};
constexpr Vec2 iconPosition{-147.84f, 190};
constexpr Vec2 namePosition{63.36f, 190};
constexpr LabelStyle titleStyle{.size = 26, .box = {480, 40}};
constexpr float nameSize = 24;
/// A companion or a spell is named beside its picture; an item's name, which is longer, takes the width of the line.
constexpr Size shortNameBox{140, 48};
constexpr Size itemNameBox{295.68f, 60};
constexpr Vec2 buttonShare{0.77f, 0.28f};
constexpr float captionSize = 20;

// The defaults suit companions and spells, which give only a text; items set all three fields.
struct Name {
    std::string text;
    Color3 color = colors::white;
    Size box = shortNameBox;
};

Node* makePopup(const char* titleId, Node* icon, const Name& name, Handler onConfirm) {
    Sprite* popup = OpacitySprite::createWithSpriteFrameName("st_end_popup.png");
    const Vec2 origin = popup->pointAt(0.5f, 0);
    addLabel(popup, localized(titleId), origin + titlePosition, titleStyle);
    place(popup, icon, origin + iconPosition);
    addLabel(popup, name.text, origin + namePosition, {.size = nameSize, .color = name.color, .box = name.box});

    Menu* menu = addMenu(popup);
    addButton(menu, localized("g_confirm"), captionSize, ButtonPictures::pair("button_small"),
              popup->pointAt(buttonShare.x, buttonShare.y), [menu, onConfirm] {
                  // Switched off before the handler runs, so a second tap cannot confirm again.
                  // The handler comes last because it may take this popup off the screen.
                  menu->setEnabled(false);
                  onConfirm(menu);
              });
    return popup;
}

}  // namespace

Node* makeCompanionPopup(CpHiredMan& companion, Handler onConfirm) {
    const BaseObject* body = companion.definition->spawn.object;
    // Without a spawn object the popup still appears, with an empty name.
    return makePopup("g_getHiredMan", HireSprite::create(&companion), {body ? localized(body->textId) : ""},
                     std::move(onConfirm));
}

Node* makeSpellPopup(const HeroSkill& spell, Handler onConfirm) {
    // The name is that of the first rank, so a skill must have at least one; a spell without a
    // skill gets an empty name.
    const std::string name = spell.skill ? localized(spell.skill->ranks.front().nameId) : "";
    return makePopup("g_getSkill", SpellSprite::create(&spell), {name}, std::move(onConfirm));
}

Node* makeItemPopup(const ExItem& item, Handler onConfirm) {
    // The item's name is shown as it stands, not looked up by an id as the others are.
    return makePopup("g_getItem", ItemSprite::createPicture(item),
                     {item.displayName, ItemRank::getItemColor(item.rank), itemNameBox}, std::move(onConfirm));
}

}  // namespace dusk
