#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/stages/StageRecord.h"
#include "engine/scene/Node.h"

namespace dusk {

class ConfirmLayer;
class Menu;
class OutLineLabel;
class ScrollView;
class SelectSlotLayer;
class SlotSprite;
class Sprite;
class Stage;
class StatusScene;

/// The hub's map page, where a stage is picked and started. It shows one of the twelve worlds, the list of dungeons or
/// the list of defence stages.
///
/// The slots show the progress of the moment it was built. A place for which the tables have no stage stays empty.
class MapSelectNode : public Node {
public:
    static constexpr int worldCount = 12;

    static MapSelectNode* create(StatusScene* hub);
    bool initWithStatusScene(StatusScene* hub);

    void setSelectedStageType(StageKind kind);
    /// Shows the map of the chosen kind; `page` is the world, from 1.
    void setWorldMapPosition(int page);
    void setMenusEnabled(bool enabled);
    /// The list index of the normal stage to play next; the number of stages once the last is cleared.
    int getCurrentStage() const { return currentStage_; }

    /// The hub hands on the beginning and the end of a touch. One that has scrolled a list picks nothing.
    void saveStartInnerPos();
    void checkSlotSprite(Vec2 point);

    /// Offers to start the stage, after any warnings that apply to it.
    void popupStageStart(const Stage& stage, bool continueChosen);
    /// Offers the dungeon floor that the player was on last, if there is one.
    void dungeonContinue();

private:
    /// A question that comes before the start popup, and what a yes does.
    struct StageStartPrevWarningInfo {
        std::string text;
        std::function<void()> callback{};
    };

    // MapSelectNode.cpp
    void addArrows();
    void makeWorldMap(int worldIndex);
    void makeDungeonMap();
    void makeDefenceMap();
    ScrollView* makeList(StageKind kind);
    SlotSprite* addListSlot(Stage& stage, const std::string& text, int index);
    /// Null for the worlds.
    ScrollView* listOf(StageKind kind) const;
    void showBackdrop(Vec2 mapOrigin);
    void stageLeftMove();
    void stageRightMove();
    void refreshWorldTitleAndMoveButton();
    void markCurrentSlot(int stageIndex);
    /// The last open slot of that kind that is not beyond the stage; null when there is none.
    SlotSprite* getSlot(int stageIndex, StageKind kind) const;
    void setScrollPos(StageKind kind, int slotIndex);
    bool isHit(const SlotSprite& slot, Vec2 point) const;

    // StageStart.cpp
    void addPopups();
    void chooseStage(Stage& slotStage);
    void toggleStageStartPrevWarning();
    void closeStageStartPrevWarningAndNextStep();
    void toggleStageStart();
    void deleteDungeonContinueState();
    void startGame();

    StatusScene* hub_ = nullptr;
    StageKind kind_ = StageKind::normal;
    int page_ = 1;
    int currentStage_ = 0;
    int startInnerY_ = 0;

    RefPtr<Node> container_;  ///< All maps lie side by side in it; it is moved to show one.
    RefPtr<Sprite> backdrop_;
    std::vector<RefPtr<Node>> worlds_;
    RefPtr<ScrollView> dungeonList_;
    RefPtr<ScrollView> defenceList_;
    std::vector<RefPtr<SlotSprite>> slots_;
    RefPtr<OutLineLabel> title_;
    RefPtr<Menu> menu_;
    RefPtr<Node> leftButton_;
    RefPtr<Node> rightButton_;

    std::deque<StageStartPrevWarningInfo> warnings_;
    RefPtr<ConfirmLayer> warningPopup_;
    RefPtr<SelectSlotLayer> startPopup_;
};

}  // namespace dusk
