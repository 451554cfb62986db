// The map page: its three kinds of map, and finding the slot under a finger.

#include "hub/map/MapSelectNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"
#include "engine/ui/ScrollView.h"
#include "framework/Layout.h"
#include "hub/map/SlotSprite.h"
#include "hub/map/StageTexts.h"
#include "state/save/GameDataManager.h"
#include "state/save/SlotKeys.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr int columns = 4;
constexpr int visibleRows = 3;
constexpr int stagesPerWorld = StageManager::stagesPerWorld;

/// The maps are drawn for a window of this width; their backdrops grow with a wider one.
constexpr float mapWidth = 1200;
constexpr Vec2 mapCenter{600, 320};
constexpr float backdropRisePerScale = 256;
constexpr Color3 backdropColor{180, 180, 180};
constexpr Vec2 titleFromBottomCenter{0, 520};
constexpr LabelStyle titleStyle{.size = 60, .color = colors::title};
constexpr float arrowSpread = 422.4f;
constexpr float arrowY = 260;

constexpr Vec2 firstWorldSlot{346.56f, 400};
// The negative y makes later rows lie lower.
constexpr Vec2 worldSlotPitch{168.96f, -140};

constexpr float rowHeight = 120;
constexpr float listBottom = 40;
// 3 * 120 + 80 = 440.
constexpr float listHeight = visibleRows * rowHeight + 80;
constexpr float firstRowBelowTop = 0.7f * rowHeight;
constexpr float firstColumnX = 251.52f;
constexpr float columnPitch = 232.32f;
/// How much of the row above shows when a list is scrolled to a row.
constexpr float scrollLead = 0.15f * rowHeight;
constexpr float tapScrollLimit = 10;

struct ListLayout {
    int rows;
    float depth;  ///< How far below the worlds the map lies in the container.
    // Where the inner container stands until setScrollPos first moves it.
    float startInnerY;
    const char* title;
};

constexpr ListLayout dungeonLayout{6, 1980, -160, "DUNGEON"};
constexpr ListLayout defenceLayout{15, 4000, -680, "DEFENSE"};

const ListLayout& layoutOf(StageKind kind) {
    return kind == StageKind::dungeon ? dungeonLayout : defenceLayout;
}

/// The column and the row.
Vec2 cellOf(int index) {
    // Index 9 is column 1, row 2. The division must stay in integers, before the cast, to give a
    // whole row.
    return {static_cast<float>(index % columns), static_cast<float>(index / columns)};
}

// The names shift by one step here: a stage that is open but not yet cleared is the one to play
// next and is marked current, while a cleared one is shown as plain open.
SelectedSlotState worldSlotState(StageProgress progress) {
    if (progress == StageProgress::open) return SelectedSlotState::current;
    return progress == StageProgress::cleared ? SelectedSlotState::open : SelectedSlotState::locked;
}

// Numbers count from 1, and anything lower, such as a missing choice stored as 0, is taken as 1.
// The last stage of a world still gives that world, and the next number gives the following one.
// The result never passes worldCount.
int lastPlayedWorld() {
    const int number = GameDataManager::sharedManager()->getGameDictionaryIntValue(slotKey::selectedStageNumber);
    return std::min((std::max(number, 1) - 1) / stagesPerWorld + 1, MapSelectNode::worldCount);
}

}  // namespace

MapSelectNode* MapSelectNode::create(StatusScene* hub) {
    auto* page = makeAutoreleased<MapSelectNode>();
    page->initWithStatusScene(hub);
    return page;
}

bool MapSelectNode::initWithStatusScene(StatusScene* hub) {
    hub_ = hub;
    addPopups();
    World::get()->requestStart();
    // Only remembers the page. The container is not moved and the backdrop has no picture until
    // setWorldMapPosition runs, which setSelectedStageType also triggers.
    page_ = lastPlayedWorld();

    container_ = place(this, Node::create(), {});
    backdrop_ = place(container_, Sprite::create(), {});
    backdrop_->setColor(backdropColor);
    addArrows();
    title_ = addLabel(this, "", Vec2{winCenter().x, 0} + titleFromBottomCenter, titleStyle);

    for (int world = 0; world < worldCount; ++world) makeWorldMap(world);
    makeDungeonMap();
    makeDefenceMap();
    // Comes last, as it touches the title, both arrows, all the worlds and both lists.
    refreshWorldTitleAndMoveButton();
    return true;
}

void MapSelectNode::addArrows() {
    menu_ = addMenu(this);
    const auto addArrow = [this](const char* pictureStem, float offset, Handler handler) {
        return addButton(menu_, "", 20, ButtonPictures::pair(pictureStem), {winCenter().x + offset, arrowY}, handler);
    };
    leftButton_ = addArrow("leftButton", -arrowSpread, [this] { stageLeftMove(); });
    rightButton_ = addArrow("rightButton", arrowSpread, [this] { stageRightMove(); });
}

void MapSelectNode::makeWorldMap(int worldIndex) {
    Node* world = place(container_, Node::create(), {winSize().width * static_cast<float>(worldIndex), 0});
    // Stored before any stage is looked up, so a world without stages still has its node. Other
    // methods index worlds_ up to worldCount without a check.
    worlds_.emplace_back(world);

    std::vector<Stage>& stages = StageManager::get()->normalStages;
    for (int spot = 0; spot < stagesPerWorld; ++spot) {
        const int index = worldIndex * stagesPerWorld + spot;
        if (index >= std::ssize(stages)) return;

        Stage& stage = stages[index];
        // Worlds are built in order, so the last open stage found wins. If the final stage is
        // cleared, the index goes one past the end: with 40 stages it becomes 40, which callers
        // must not use as an index unchecked.
        if (stage.progress == StageProgress::open) currentStage_ = index;
        if (stage.progress == StageProgress::cleared && &stage == &stages.back()) currentStage_ = index + 1;

        auto* slot = SlotSprite::create(&stage, std::to_string(spot + 1), worldSlotState(stage.progress));
        const Vec2 cell = cellOf(spot);
        slot->setPosition(firstWorldSlot + Vec2{cell.x * worldSlotPitch.x, cell.y * worldSlotPitch.y});
        world->addChild(slot, 0, index);
        slots_.emplace_back(slot);
    }
}

void MapSelectNode::makeDungeonMap() {
    // Set before the first slot is added, since addListSlot finds its list through this member.
    dungeonList_ = makeList(StageKind::dungeon);
    std::vector<Stage>& floors = StageManager::get()->dungeonFloors;
    // One slot stands for a whole group of floors and carries the group's first floor. A group
    // whose first floor is not in the table ends the loop.
    for (int group = 0; group < World::dungeonGroups && group * World::floorsPerGroup < std::ssize(floors); ++group) {
        Stage& first = floors[group * World::floorsPerGroup];
        addListSlot(first, dungeonName(dungeonTheme(first)), group)->setDifficulty(first.number / floorsPerDifficulty);
    }
}

void MapSelectNode::makeDefenceMap() {
    defenceList_ = makeList(StageKind::defence);
    std::vector<Stage>& stages = StageManager::get()->defenceStages;
    // At most 15 * 4 = 60 slots, as the list is only tall enough for those rows.
    for (int index = 0; index < defenceLayout.rows * columns && index < std::ssize(stages); ++index) {
        addListSlot(stages[index], stageTitle(stages[index]), index);
    }
}

ScrollView* MapSelectNode::makeList(StageKind kind) {
    const ListLayout& layout = layoutOf(kind);
    const float width = winSize().width;
    // For 6 rows this is 7 * 120 - 84 = 756. The last row's centre then lies 84 + 5 * 120 = 684
    // below the top, which leaves 72 beneath it.
    const float innerHeight = rowHeight * static_cast<float>(layout.rows + 1) - firstRowBelowTop;
    ScrollView* list = ScrollView::create({width, listHeight}, {0.8f * width, innerHeight});
    list->setInnerContainerPosition({0, layout.startInnerY});
    // The dungeon list lies at y = 40 - 1980 = -1940. Showing it lifts the container by 1980,
    // which brings the list to y = 40.
    return place(container_, list, {0, listBottom - layout.depth});
}

SlotSprite* MapSelectNode::addListSlot(Stage& stage, const std::string& text, int index) {
    // List slots start as locked or open only; markCurrentSlot later picks the current one.
    const bool locked = stage.progress != StageProgress::open && stage.progress != StageProgress::cleared;
    auto* slot = SlotSprite::create(&stage, text, locked ? SelectedSlotState::locked : SelectedSlotState::open);

    Node* inner = listOf(stage.kind)->getInnerContainer();
    const Vec2 cell = cellOf(index);
    // Rows are measured down from the inner container's top. In the dungeon list, index 9 gets x =
    // 251.52 + 232.32 = 483.84 and y = 756 - 84 - 240 = 432.
    slot->setPosition(firstColumnX + cell.x * columnPitch, inner->getHeight() - firstRowBelowTop - cell.y * rowHeight);
    inner->addChild(slot, 0, index);
    // Slots must be appended in rising stage order within a kind, because getSlot stops at the
    // first one that is too far.
    return slots_.emplace_back(slot);
}

ScrollView* MapSelectNode::listOf(StageKind kind) const {
    if (kind == StageKind::normal) return nullptr;
    return kind == StageKind::dungeon ? dungeonList_ : defenceList_;
}

void MapSelectNode::setMenusEnabled(bool enabled) {
    // Stops slot taps as well as the arrows, since isHit asks whether this menu is enabled.
    menu_->setEnabled(enabled);
    dungeonList_->setTouchEnabled(enabled);
    defenceList_->setTouchEnabled(enabled);
}

void MapSelectNode::setSelectedStageType(StageKind kind) {
    // The kind must be set before the move, which reads it. The world page is kept, so coming back
    // from a list shows the same world.
    kind_ = kind;
    setWorldMapPosition(page_);
}

void MapSelectNode::setWorldMapPosition(int page) {
    // Clamping lets the arrows pass page - 1 or page + 1 without a check of their own.
    page_ = std::clamp(page, 1, worldCount);
    const Vec2 mapOrigin =
        kind_ == StageKind::normal ? worlds_[page_ - 1]->getPosition() : Vec2{0, -layoutOf(kind_).depth};
    // Moves the container against the map's origin and centres the 1200 wide map. In a window 1400
    // wide, world 3 starts at x = 2800, so the container goes to 100 - 2800 = -2700 and the map
    // begins at 100.
    container_->setPosition(Vec2{winCenter().x - mapCenter.x, 0} - mapOrigin);
    showBackdrop(mapOrigin);
    refreshWorldTitleAndMoveButton();
}

// One sprite serves all maps, so that only the pictures that the player looks at are ever loaded.
void MapSelectNode::showBackdrop(Vec2 mapOrigin) {
    const float scale = winSize().width / mapWidth;
    backdrop_->setPictureFile(kind_ == StageKind::normal ? fmt::format("map_world_bg{}.png", page_)
                                                         : "map_dungeon.png");
    backdrop_->setScale(scale);
    // The position is in the container's space, so the sprite follows the chosen map. In a window
    // 1500 wide the scale is 1.25 and the picture rises by 0.25 * 256 = 64.
    backdrop_->setPosition(mapOrigin + mapCenter + Vec2{0, (scale - 1) * backdropRisePerScale});
}

void MapSelectNode::stageLeftMove() {
    setWorldMapPosition(page_ - 1);
}

void MapSelectNode::stageRightMove() {
    setWorldMapPosition(page_ + 1);
}

void MapSelectNode::refreshWorldTitleAndMoveButton() {
    const bool onWorlds = kind_ == StageKind::normal;
    title_->setString(onWorlds ? fmt::format("WORLD {}", page_) : layoutOf(kind_).title);
    leftButton_->setVisible(onWorlds && page_ > 1);
    rightButton_->setVisible(onWorlds && page_ < worldCount);
    for (int world = 0; world < worldCount; ++world) worlds_[world]->setVisible(onWorlds && world == page_ - 1);
    dungeonList_->setVisible(kind_ == StageKind::dungeon);
    defenceList_->setVisible(kind_ == StageKind::defence);

    const World& world = *World::get();
    if (kind_ == StageKind::dungeon) {
        // The best floor is divided down to its group, because the list has one slot for each
        // group. The marking below takes the floor index itself and finds the group in getSlot.
        setScrollPos(kind_, world.bestDungeon / World::floorsPerGroup);
        markCurrentSlot(world.dungeonFloor);
    } else if (kind_ == StageKind::defence) {
        setScrollPos(kind_, world.bestDefence);
        markCurrentSlot(world.lastDefence);
    }
}

void MapSelectNode::markCurrentSlot(int stageIndex) {
    // Null when nothing matches; then the old current slot is cleared and no new one is set.
    const SlotSprite* current = getSlot(stageIndex, kind_);
    for (const auto& slot : slots_) {
        if (slot->getStage().kind != kind_) continue;

        if (slot.get() == current) {
            slot->setSlotSpriteState(SelectedSlotState::current);
        } else if (slot->getState() == SelectedSlotState::current) {
            slot->setSlotSpriteState(SelectedSlotState::open);
        }
        // Called for unchanged slots too, as the floor to continue from may have changed while
        // their state did not.
        slot->setProgressLabel();
    }
}

SlotSprite* MapSelectNode::getSlot(int stageIndex, StageKind kind) const {
    SlotSprite* found = nullptr;
    for (const auto& slot : slots_) {
        if (slot->getStage().kind != kind) continue;
        // With slots for stages 1, 11 and 21 and stageIndex 14, the offsets 0 and 10 pass and 20
        // stops the search, so the second slot is returned. A locked slot ends it as well, and a
        // negative index finds nothing.
        if (slot->getState() == SelectedSlotState::locked || slot->getStage().number - 1 > stageIndex) break;
        found = slot;
    }
    return found;
}

void MapSelectNode::setScrollPos(StageKind kind, int slotIndex) {
    ScrollView* list = listOf(kind);
    const int row = slotIndex / columns;
    // The inner position at which the list's top is in view: 440 - 756 = -316 for dungeons. Higher
    // values scroll down.
    const float top = std::trunc(list->getHeight() - list->getInnerContainerSize().height);
    // Row 2 of the dungeons gives -316 + 240 + 18 = -58. Row 3 would give 62 and leave a gap at
    // the bottom, so from there on the list rests at 0.
    const bool atEnd = row + visibleRows >= layoutOf(kind).rows;
    list->setInnerContainerPosition(
        {0, atEnd ? 0 : std::trunc(top + static_cast<float>(row) * rowHeight + scrollLead)});
}

void MapSelectNode::saveStartInnerPos() {
    // Taken when the touch begins; isHit compares it with the position at the end. The worlds do
    // not scroll and store 0.
    const ScrollView* list = listOf(kind_);
    startInnerY_ = list ? toInt(list->getInnerContainerPosition().y) : 0;
}

void MapSelectNode::checkSlotSprite(Vec2 point) {
    for (const auto& slot : slots_) {
        if (isHit(*slot, point)) {
            slot->setSlotSpriteState(SelectedSlotState::pressed);
            // Runs inside the loop over slots_, so choosing a stage must not add or remove slots.
            chooseStage(slot->getStage());
        } else if (slot->getState() == SelectedSlotState::pressed) {
            // Releases the slot pressed by an earlier touch, so that one slot at most stays
            // pressed.
            slot->setSlotSpriteState(SelectedSlotState::open);
        }
    }
}

bool MapSelectNode::isHit(const SlotSprite& slot, Vec2 point) const {
    if (!menu_->isEnabled() || slot.getState() == SelectedSlotState::locked) return false;

    const ScrollView* list = listOf(slot.getStage().kind);
    if (!list) return slot.checkContainsPoint(point);

    const float innerY = list->getInnerContainerPosition().y;
    // From -160 to -150 is a move of 10 and still a tap; to -149 it is a scroll. The saved start
    // belongs to the kind on show, but slots of the other list are hidden and fail
    // checkContainsPoint anyway.
    const bool scrolled = std::abs(static_cast<float>(startInnerY_) - innerY) > tapScrollLimit;
    // Applies only while the list is pulled past its bottom end: at innerY 12 the tested point
    // moves up by 24. The list's own bounds are tested with the real point, which rules out slots
    // scrolled out of view.
    const Vec2 overshoot{0, 2 * std::max(innerY, 0.0f)};
    return !scrolled && list->containsWorldPoint(point) && slot.checkContainsPoint(point + overshoot);
}

}  // namespace dusk
