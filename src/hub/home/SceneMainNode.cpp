/*
 * Builds the hub's home panel: the hero with level, stats and experience gauge, the buttons that
 * lead to maps and expeditions, and the timed free reward. The parts are created in a fixed order,
 * since the reward button joins the menu made with the map buttons. Later calls update single
 * parts in place, except for the gauge, which is rebuilt whole. Popups are attached to the hub,
 * which also opens and closes them.
 */
#include "hub/home/SceneMainNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Saturate.h"
#include "engine/input/NotificationCenter.h"
#include "framework/widgets/RenderMask.h"
#include "hub/home/HeroStatSheet.h"
#include "hub/rewards/FreeRewardItemLayer.h"
#include "hub/scene/StatusScene.h"
#include "popup/CloseLayer.h"
#include "state/FreeReward.h"
#include "state/expeditions/ExpdManager.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

/// By the index of the costume.
constexpr const char* costumePictures[] = {"status_warlock_Free01.png", "status_warlock_D.png", "status_warlock_B.png",
                                           "status_warlock_C.png", "status_warlock_A.png"};
constexpr const char* plainPicture = "status_warlock.png";

// Each x counts from the window's middle.
constexpr Vec2 levelPosition{-348.48f, 140};
constexpr LabelStyle levelStyle{.size = 58, .box = {253.44f, 240}, .align = TextHAlignment::left};
constexpr Vec2 gaugePosition{0, 96};
constexpr float gaugeLength = 1009.536f;
constexpr Vec2 buttonFramePosition{346.368f, 380};

struct MapButton {
    const char* textId;
    StageKind kind;
    float y;
};

constexpr MapButton mapButtons[] = {
    {"g_button_label_stage", StageKind::normal, 454},
    {"g_button_label_dungeon", StageKind::dungeon, 370},
    {"g_button_label_defence", StageKind::defence, 286},
};
// Continues the steps of 84 between the map buttons: 454, 370, 286, 202.
constexpr float expeditionButtonY = 202;
constexpr float mapCaptionSize = 32;
constexpr float widthBesideLock = 176;

/// The arrow points the way until the stage with this index is cleared.
constexpr std::size_t lastGuidedStage = 4;
constexpr float arrowSeconds = 0.5f;
constexpr float arrowEasing = 0.5f;

constexpr float freeCaptionSize = 26;
constexpr float freeCaptionWidthShare = 0.52f;
constexpr float freeBoxScale = 1.3f;
constexpr float warningSize = 28;

GameObject& hero() {
    return *World::get()->hero;
}

Vec2 fromMiddle(Vec2 offset) {
    return {winCenter().x + offset.x, offset.y};
}

// A locked button has the lock as its single picture, and its caption is fitted into the narrower
// space beside it. The handler is attached in both cases.
ZoMenuItemImage* addWideButton(Menu* menu, const char* textId, float y, bool locked, Handler handler) {
    const char* lock = "button_select_lock.png";
    const ButtonPictures pictures =
        locked ? ButtonPictures{lock} : ButtonPictures{"button_select.png", "button_select_on.png", lock};
    auto* button = addButton(menu, localized(textId), mapCaptionSize, pictures, fromMiddle({buttonFramePosition.x, y}),
                             std::move(handler));
    if (locked) button->getLabel()->fitInto({widthBesideLock, 0});
    return button;
}

// The index is 4, so the fifth stage decides. A list too short to contain it also counts as not
// cleared, which keeps the access within range.
bool needsGuiding() {
    const auto& stages = StageManager::get()->normalStages;
    return stages.size() <= lastGuidedStage || stages[lastGuidedStage].progress != StageProgress::cleared;
}

// Both numbers are cut to whole ones first, so 50 of 200 gives 0.25. If nothing is needed the
// gauge is full, which also avoids a division by zero; the clamp keeps a surplus from passing the
// end.
float experienceShare() {
    const float needed = std::trunc(hero().stat(Stat::needExp));
    return needed > 0 ? std::clamp(std::trunc(hero().stat(Stat::exp)) / needed, 0.f, 1.f) : 1;
}

}  // namespace

SceneMainNode* SceneMainNode::create(StatusScene* hub) {
    auto* panel = makeAutoreleased<SceneMainNode>();
    return panel->initWithStatusScene(hub) ? panel : nullptr;
}

bool SceneMainNode::initWithStatusScene(StatusScene* hub) {
    hub_ = hub;
    // Asked for before the parts are built, since they read the hero from the world.
    World::get()->requestStart();

    addHero();
    addMapButtons();
    addFreeReward();
    // The gauge is a picture drawn once, so it is drawn anew when the app returns to the
    // foreground.
    NotificationCenter::observe(*hub, NotificationCenter::cameToForeground, [this] { recreateMaskStuffs(); });
    return true;
}

void SceneMainNode::addHero() {
    addSprite(this, "status_bg_side_L1.png", winCenter(), 1);
    addSprite(this, "status_bg_side_R1.png", winCenter(), 1);
    heroPicture_ = addOpacitySprite(this, plainPicture, winCenter());
    refreshHeroImage();
    addSprite(this, "status_bg_chain.png", winCenter());

    levelLabel_ = addLabel(this, "", fromMiddle(levelPosition), levelStyle);
    stats_ = place(this, HeroStatSheet::create(), {});
    // Writes to the level label and the stat sheet, so both must exist by now.
    setHeroValue();

    addSprite(this, "ws_gauge_frame.png", fromMiddle(gaugePosition));
    recreateMaskStuffs();
}

void SceneMainNode::addMapButtons() {
    addSprite(this, "frame_stage_select2.png", fromMiddle(buttonFramePosition));
    menu_ = addMenu(this);

    for (const MapButton& map : mapButtons) {
        // Decided once, when the panel is built; a map that opens later does not change this
        // button.
        const bool locked = !StatusScene::isMapOpen(map.kind);
        // Capturing map by reference is sound because it refers to an element of mapButtons, which
        // lives as long as the program. Defence goes through a check of its own, the other kinds
        // open directly.
        auto* button = addWideButton(menu_, map.textId, map.y, locked, [this, &map] {
            if (map.kind == StageKind::defence) return hub_->checkEnterDefence();
            hub_->openMap(map.kind);
        });
        if (map.kind == StageKind::normal && needsGuiding()) addStageArrow(button);
    }

    auto* expedition = addWideButton(menu_, "g_button_label_expedition", expeditionButtonY, false,
                                     [this] { hub_->toggleExpdLayer(); });
    expeditionMark_ = addSprite(expedition, "main_expd_finish.png", expedition->pointAt(0.1f, 0.7f), 2);
    // The mark has to exist first. ExpeditionDesk calls the same method when an expedition
    // finishes or is collected.
    showExpeditionFinished(ExpdManager::get().checkFinishExpd());
}

void SceneMainNode::addStageArrow(Node* button) {
    Sprite* arrow = addSprite(button, "applyArrow.png", button->pointAt(-0.3f, 0.5f), 2);
    arrow->setRotation(180);

    using namespace act;
    // The arrow moves half its width one way and the same distance back, so repeating the pair
    // does not make it drift.
    const Vec2 swing{arrow->getWidth() / 2, 0};
    arrow->runAction(forever(
        {easeIn(moveBy(arrowSeconds, swing), arrowEasing), easeOut(moveBy(arrowSeconds, swing * -1), arrowEasing)}));
}

void SceneMainNode::addFreeReward() {
    const Vec2 position{0.46f * winSize().width, 0.9375f * winSize().height - 4};
    freeRewardButton_ = addButton(menu_, "", freeCaptionSize, {"time_frame.png"}, position, [this] { rewardItem(); });
    freeRewardButton_->getLabel()->setPosition(freeRewardButton_->pointAt(0.66f, 0.5f));
    freeRewardButton_->getLabel()->fitInto({freeRewardButton_->getWidth() * freeCaptionWidthShare, 0});
    addSprite(freeRewardButton_, "box_s.png", freeRewardButton_->pointAt(0.23f, 0.5f), 1)->setScale(freeBoxScale);
    // The button was made without a caption; this gives it either the free text or the countdown,
    // and enables it to match.
    checkFreeRewarrdTime();

    freeReward_ = FreeRewardItemLayer::create(hub_, [this] { toggleFreeRewardItemLayer(); });
    // Hangs on the hub rather than on this panel, as does the full-inventory notice, which stands
    // one step higher.
    addHidden(hub_, freeReward_.get(), StatusScene::popupZ);
    preloadSound("ui_reward");

    fullInventory_ = addHidden(hub_, CloseLayer::create([this] { toggleFullInvenLayer(); }), StatusScene::popupZ + 1);
    fullInventory_->setContents(localized("g_shop_need_inven_alert"), warningSize);
}

void SceneMainNode::setHeroValue() {
    levelLabel_->setString(fmt::format("LV.{}", toInt(hero().stat(Stat::level))));
    stats_->show(hero());
}

void SceneMainNode::refreshHeroImage() {
    const int costume = hero().getEquippedCostumeIdx();
    // An index below zero or past the table, such as 5 with five pictures, falls back to the plain
    // picture.
    const bool known = costume >= 0 && costume < std::ssize(costumePictures);
    heroPicture_->setSpriteFrame(known ? costumePictures[costume] : plainPicture);
}

// Draws the full bar, then erases its right part with a copy of itself shifted by the experience
// share. At 0.25 the copy is moved 252.384 to the right, so the left quarter remains. The old
// gauge is removed first, or the two would lie over each other.
void SceneMainNode::recreateMaskStuffs() {
    if (gauge_) gauge_->removeFromParent();

    Sprite* bar = Sprite::createWithSpriteFrameName("status_gauge_level.png");
    bar->setPosition(fromMiddle(gaugePosition));
    Sprite* mask = Sprite::createWithSpriteFrameName("status_gauge_level.png");
    mask->setPosition(bar->getPosition() + Vec2{experienceShare() * gaugeLength, 0});
    // The mask rubs out what it covers instead of being drawn itself.
    mask->setBlendFunc(BlendFunc::erase());

    gauge_ = RenderMask::create(winSize().width, winSize().height);
    gauge_->addSprite(bar);
    gauge_->addSpriteMask(mask);
    // Both sprites must be in place before this call, which renders them together.
    gauge_->drawCurrent();
    addChild(gauge_);
}

void SceneMainNode::showExpeditionFinished(bool finished) {
    expeditionMark_->setVisible(finished);
}

void SceneMainNode::setMenusEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void SceneMainNode::checkFreeRewarrdTime() {
    const std::int64_t left = freeRewardSecondsLeft();
    const bool due = left <= 0;
    freeRewardButton_->setEnabled(due);
    // With 125 seconds left the caption reads 02:05.
    freeRewardButton_->setString(due ? localized("g_btn_free") : fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
}

void SceneMainNode::rewardItem() {
    // Checked before the wait is started, so a full inventory costs the player nothing and the
    // reward stays due.
    if (hero().checkInventoryFull()) return toggleFullInvenLayer();

    startFreeRewardWait();
    // Follows the start of the new wait, so the button is disabled and shows the new countdown at
    // once.
    checkFreeRewarrdTime();
    toggleFreeRewardItemLayer();
}

void SceneMainNode::toggleFullInvenLayer() {
    hub_->togglePopup(fullInventory_);
}

void SceneMainNode::toggleFreeRewardItemLayer() {
    // The same method opens and closes the popup. The reward is reset only while it is hidden, so
    // closing it does not prepare another.
    if (!freeReward_->isVisible()) freeReward_->resetRewardItem();
    hub_->togglePopup(freeReward_);
}

}  // namespace dusk
