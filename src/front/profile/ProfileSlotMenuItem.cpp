/*
 * Draws one save slot as a selectable card, either with its game's progress or as empty. The save
 * manager is asked afresh on each refresh, and nothing but the slot number is kept here. The stage
 * list yields the index of the next stage, from which both the world picture and the stage name
 * are worked out, while the costume list yields the portrait. Sprites, labels and the delete menu
 * must exist before the first refresh, which fills them all.
 */
#include "front/profile/ProfileSlotMenuItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/text/GlobalString.h"
#include "state/save/GameDataManager.h"
#include "state/save/SlotKeys.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr int contentZ = 1;
constexpr int deleteZ = 2;
constexpr Vec2 worldPosition{147.84f, 180};
constexpr Vec2 portraitPosition{149.952f, 192};
constexpr Vec2 deletePlace{0.86f, 0.825f};  ///< fractions of the card

// From the middle of the card's lower edge.
constexpr Vec2 levelOffset{5, 284};
constexpr Vec2 stageOffset{5, 248};
constexpr Vec2 messageOffset{5, 176};
constexpr Vec2 dateOffset{0, 111};
constexpr Vec2 timeOffset{0, 75};

constexpr float textSize = 22;
constexpr float textWidth = 211.2f;

constexpr int stageCount = StageManager::lastNumber(StageKind::normal);
constexpr int stagesPerWorld = StageManager::stagesPerWorld;
/// The later worlds show these again.
constexpr int worldPictureCount = 6;

constexpr const char* firstWorldPicture = "profile_world1.png";
constexpr const char* plainPortrait = "profile_warlock.png";
// The picture numbers do not follow from the names: "warlock_Free01" has number 4 and "warlock_D"
// number 5. Each costume therefore needs its own entry, and one without an entry gets the plain
// portrait.
constexpr std::pair<const char*, const char*> costumePortraits[] = {
    {"warlock_A", "profile_warlock1.png"}, {"warlock_B", "profile_warlock2.png"},
    {"warlock_C", "profile_warlock3.png"}, {"warlock_Free01", "profile_warlock4.png"},
    {"warlock_D", "profile_warlock5.png"},
};

/// The index of the stage to play next; the stage count once all are cleared.
int nextStageIndex(const PlistArray& stages) {
    // An empty list would find no open stage either, and without this line a new game would pass
    // for one with all stages cleared.
    if (stages.empty()) return 0;
    const auto open = std::ranges::find_if(stages, [](const PlistValue& stage) {
        return stage.asDict()[slotKey::stageState].asInt() == static_cast<int>(StageProgress::open);
    });
    // With the first two stages cleared and the third open the result is 2. No open stage at all
    // gives the stage count, one past the last valid index, which the callers have to allow for.
    return open == stages.end() ? stageCount : static_cast<int>(open - stages.begin());
}

std::string worldPictureOf(int stageIndex) {
    // The limit keeps a finished game in the last world, as the stage count itself could lead to a
    // world that does not exist.
    const int worldIndex = std::min(stageIndex, stageCount - 1) / stagesPerWorld;
    // Pictures are numbered from 1 and repeat after six: world index 5 shows picture 6, and index
    // 6 shows picture 1 again.
    return fmt::format("profile_world{}.png", worldIndex % worldPictureCount + 1);
}

std::string stageNameOf(int stageIndex) {
    if (stageIndex >= stageCount) return localized("g_clearAllStage");
    // Both parts count from 1, so index 0 reads "1-1" and the first stage of the next world "2-1".
    return fmt::format("{}-{}", stageIndex / stagesPerWorld + 1, stageIndex % stagesPerWorld + 1);
}

const char* portraitOf(const PlistArray& costumes) {
    // The first costume marked as worn decides. If none is marked, the plain portrait is used.
    const auto worn = std::ranges::find_if(
        costumes, [](const PlistValue& costume) { return costume.asDict()[slotKey::costumeWorn].asBool(); });
    if (worn == costumes.end()) return plainPortrait;
    for (const auto& [name, portrait] : costumePortraits) {
        if (worn->asDict()[slotKey::costumeName].asString() == name) return portrait;
    }
    return plainPortrait;
}

}  // namespace

ProfileSlotMenuItem* ProfileSlotMenuItem::create(int slot, Handler onSelect, Handler onDelete) {
    auto* item = makeAutoreleased<ProfileSlotMenuItem>();
    item->initWithIdx(slot, std::move(onSelect), std::move(onDelete));
    return item;
}

bool ProfileSlotMenuItem::initWithIdx(int slot, Handler onSelect, Handler onDelete) {
    slot_ = slot;
    setCallback(std::move(onSelect));
    // The order matters: setHighlighted selects by index, 0 for the plain card and 1 for the
    // highlighted one.
    addSubItem(WyMenuItemImage::create({"slot_profile.png"}));
    addSubItem(WyMenuItemImage::create({"slot_profile_highlight.png"}));

    // This picture and the portrait below are only placeholders, which setProfileData replaces or
    // hides before the set-up ends.
    world_ = addSprite(this, firstWorldPicture, worldPosition, contentZ);
    portrait_ = addSprite(this, plainPortrait, portraitPosition, contentZ);
    addLabels();
    deleteMenu_ = addMenu(this, deleteZ);
    place(deleteMenu_, WyMenuItemImage::create({"button_profile_x.png"}, std::move(onDelete)),
          pointAt(deletePlace.x, deletePlace.y));

    setProfileData();
    return true;
}

void ProfileSlotMenuItem::addLabels() {
    const auto add = [this](Vec2 offset, Size box, TextHAlignment align) {
        // The offsets count from the middle of the lower edge, so the level stands 5 to the right
        // of it and 284 up.
        return addLabel(this, "", pointAt(0.5f, 0) + offset, {.size = textSize, .box = box, .align = align}, contentZ);
    };
    level_ = add(levelOffset, {textWidth, 40}, TextHAlignment::left);
    stage_ = add(stageOffset, {textWidth, 60}, TextHAlignment::left);
    message_ = add(messageOffset, {textWidth, 40}, TextHAlignment::center);
    date_ = add(dateOffset, {}, TextHAlignment::right);
    time_ = add(timeOffset, {}, TextHAlignment::right);
}

// A card can go from a game to empty when its slot is deleted, so each branch sets the world
// picture and every label, and nothing of the former state remains.
void ProfileSlotMenuItem::setProfileData() {
    const bool made = GameDataManager::sharedManager()->isMade(slot_);
    portrait_->setVisible(made);
    // An empty slot has nothing to delete, so its button is hidden along with the portrait.
    deleteMenu_->setVisible(made);
    if (made) {
        showGame();
    } else {
        showEmptySlot();
    }
}

void ProfileSlotMenuItem::showEmptySlot() {
    world_->setSpriteFrame("emtySlotBg.png");
    for (const auto& label : {level_, stage_, date_, time_}) label->setString(" ");
    message_->setString(localized("g_profile_nodata"));
}

void ProfileSlotMenuItem::showGame() {
    const PlistDict& game = GameDataManager::sharedManager()->getGameDictionary(slot_);
    const int stageIndex = nextStageIndex(game[slotKey::stages].asArray());
    world_->setSpriteFrame(worldPictureOf(stageIndex));
    portrait_->setSpriteFrame(portraitOf(game[slotKey::costumes].asArray()));
    level_->setString(fmt::format("Level {}", game[slotKey::level].asInt()));
    stage_->setString(stageNameOf(stageIndex));
    message_->setString("");
    date_->setString(game[slotKey::lastPlayDate].asString());
    time_->setString(game[slotKey::lastPlayTime].asString());
}

}  // namespace dusk
