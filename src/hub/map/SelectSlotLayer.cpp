/*
 * Adds a title and a goal line to the slot popup; both stay empty until setPopupWithSlot fills
 * them, so that has to be called before the popup is shown.
 */
#include "hub/map/SelectSlotLayer.h"

#include "hub/map/StageTexts.h"

namespace dusk {
namespace {

constexpr Vec2 titleFromBottomCenter{0, 310};
constexpr Vec2 goalFromBottomCenter{0, 260};
constexpr LabelStyle titleStyle{.size = 26, .box = {380, 0}, .fit = {0, 40}};
constexpr LabelStyle goalStyle{.size = 30, .box = {380, 0}, .fit = {0, 56}};

}  // namespace

SelectSlotLayer* SelectSlotLayer::create(const std::string& caption, Handler onStart, Handler onClose) {
    auto* popup = makeAutoreleased<SelectSlotLayer>();
    popup->initWithCaption(caption, std::move(onStart), std::move(onClose));
    return popup;
}

bool SelectSlotLayer::initWithCaption(const std::string& caption, Handler onStart, Handler onClose) {
    // The labels below hang on the panel that this call provides.
    SlotPopup::initWithCaption(caption, std::move(onStart), std::move(onClose));
    title_ = addLabel(panel_, "", panel_->pointAt(0.5f, 0) + titleFromBottomCenter, titleStyle);
    goal_ = addLabel(panel_, "", panel_->pointAt(0.5f, 0) + goalFromBottomCenter, goalStyle);
    return true;
}

// Replaces both texts, so one popup can serve stage after stage. It keeps no reference to the
// record.
void SelectSlotLayer::setPopupWithSlot(const std::string& title, const StageRecord& stage) {
    title_->setString(title);
    goal_->setString(stageGoal(stage));
}

}  // namespace dusk
