/*
 * Lays out a pause page and passes input on to its owner and to the handlers it was given. Presses
 * on the buttons arrive through the menu, but the radio buttons stand outside it and get their
 * touches from touchControls. Both depend on the menu's enabled flag, so the page can be silenced
 * in one place.
 */
#include "front/options/SimpleConfigNode.h"

#include "front/options/IngameOptionLayer.h"
#include "front/options/LocalPictures.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr Vec2 captionPlace{0.5f, 0.9f};
constexpr float controllerY = 0.8f;
constexpr float padY = 0.7f;
constexpr float soundY = 0.58f;
constexpr Vec2 retryPlace{0.5f, 0.45f};
constexpr Vec2 manualPlace{0.5f, 0.32f};
constexpr Vec2 returnPlace{0.5f, 0.19f};

constexpr LabelStyle captionStyle{.size = 30, .box = {168.96f, 60}};

}  // namespace

SimpleConfigNode* SimpleConfigNode::create(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                           Handler onReturn) {
    auto* node = makeAutoreleased<SimpleConfigNode>();
    node->initWithPanel(owner, caption, std::move(onRetry), std::move(onReturn));
    return node;
}

bool SimpleConfigNode::initWithPanel(IngameOptionLayer* owner, const std::string& caption, Handler onRetry,
                                     Handler onReturn) {
    init(owner);
    Node* page = addPage();
    addLabel(page, caption, onPanel(captionPlace), captionStyle);
    controls_ = place(page, ControlChoices::create(*owner->getPanel(), controllerY, padY), {});

    menu_ = addMenu(page);
    // The switches join the same menu as the other buttons, so menuOnOff covers them as well.
    addSoundSwitches(menu_, soundY);
    addPictureButton(menu_, picturesKJE("option_retry", "down"), retryPlace, std::move(onRetry));
    addPictureButton(menu_, picturesKJE("option_manual"), manualPlace, [owner] { owner->changeManualConfig(); });
    addPictureButton(menu_, picturesKJE("option_menu", "down"), returnPlace, std::move(onReturn));
    return true;
}

void SimpleConfigNode::touchControls(Vec2 location) {
    // The menu does not switch the radio buttons itself; without this test they would still react
    // on a disabled page.
    if (!menu_->isEnabled()) return;
    // A touch that the controller type accepts is not offered to the pad position, so one touch
    // changes at most one setting.
    const bool chosen = controls_->checkControllerType(location) || controls_->checkPadPositionType(location);
    if (chosen && onControlsChosen_) onControlsChosen_();
}

}  // namespace dusk
