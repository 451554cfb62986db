/*
 * Shows a confirmation over the running scene and freezes the scene's other nodes until it is
 * answered. toggleConfirm is the single entry: it builds the dialog when needed, then shows or
 * hides it by its present visibility. Paused nodes and silenced layers are listed as they are
 * stopped, so that resumePaused restores just those. Each dialog serves for one question and is
 * dropped when its hide animation ends.
 */
#include "popup/TerminateManager.h"

#include <utility>

#include "data/text/GlobalString.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Director.h"
#include "popup/ConfirmLayer.h"

namespace dusk {
namespace {

constexpr int confirmZ = 99999;
constexpr const char* questionId = "g_question_game_end";

}  // namespace

TerminateManager* TerminateManager::sharedManager() {
    static Immortal<TerminateManager> instance;
    return instance.get();
}

void TerminateManager::toggleConfirm(Node*) {
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene || !GlobalString::get().hasString(questionId)) return;

    // A dialog attached to another scene is of no use here, so whatever was paused for it is
    // released before a new one is built.
    if (!confirmLayer_ || confirmLayer_->getParent() != scene) {
        resumePaused();
        buildConfirmLayer();
    }
    confirmLayer_->isVisible() ? hide() : show(*scene);
}

void TerminateManager::buildConfirmLayer() {
    for (const char* sound : {"ui_push_button", "ui_popup_close", "ui_popup_open"}) preloadSound(sound);
    loadSheet("ui_common");
    confirmLayer_ = ConfirmLayer::create(
        localized(questionId), [this] { terminateGame(); }, [this] { toggleConfirm(); });
    // setAnimateVisible(true) refuses a popup that is already visible.
    confirmLayer_->setVisible(false);
}

void TerminateManager::show(Node& scene) {
    scene.addChild(confirmLayer_, confirmZ);
    if (!confirmLayer_->setAnimateVisible(true)) return;
    for (const auto& child : scene.getChildren()) {
        // The dialog itself must keep running, or its own animation and buttons would stop.
        if (child.get() != confirmLayer_.get()) pauseChild(child);
    }
}

void TerminateManager::hide() {
    // The scene resumes as soon as the hide is accepted, not when the fade ends. A refused hide,
    // as during the show animation, leaves it paused.
    if (confirmLayer_->setAnimateVisible(false, [this] { removeConfirmLayerFromRunningScene(); })) resumePaused();
}

void TerminateManager::terminateGame(Node*) {
    Director::getInstance().end();
}

void TerminateManager::removeConfirmLayerFromRunningScene(Node*) {
    if (confirmLayer_) std::exchange(confirmLayer_, nullptr)->removeFromParent();
}

void TerminateManager::pauseChild(Node* node) {
    // Returning before the loop below leaves out the whole subtree, not just this node.
    if (node == exempt_) return;
    node->pause();
    pausedNodes_.emplace_back(node);
    // Only layers whose touch was on are recorded, so one that was already off stays off
    // afterwards.
    if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isTouchEnabled()) {
        layer->setTouchEnabled(false);
        silencedLayers_.emplace_back(layer);
    }
    for (const auto& child : node->getChildren()) pauseChild(child);
}

void TerminateManager::resumePaused() {
    // The lists are emptied as they are read, so a second call does nothing. Their references keep
    // nodes alive that left the scene meanwhile.
    for (const auto& node : std::exchange(pausedNodes_, {})) node->resume();
    for (const auto& layer : std::exchange(silencedLayers_, {})) layer->setTouchEnabled(true);
}

}  // namespace dusk
