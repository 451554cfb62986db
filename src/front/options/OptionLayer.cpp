/*
 * Runs an options popup with two volume sliders, the radio rows and three buttons. A slider writes
 * straight into the volume kept by GameDataManager; each move passes the volumes to the audio
 * engine, and the release saves them. held_ names the slider being dragged from onTouchBegan to
 * onTouchEnded. While the help or the inquiry popup is open the menu is off, and that stops the
 * sliders and radio buttons too.
 */
#include "front/options/OptionLayer.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "framework/audio/ZoAudioEngine.h"
#include "front/options/Version.h"
#include "popup/CloseLayer.h"
#include "popup/HelpLayer.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr float titleY = 0.87f;
constexpr float musicY = 0.73f;
constexpr float effectY = 0.61f;
constexpr float controllerY = 0.47f;
constexpr float padY = 0.35f;
constexpr float buttonY = 0.16f;
constexpr float sliderTitleX = 0.23f;
constexpr float sliderX = 0.62f;

constexpr LabelStyle titleStyle{.size = 32, .color = colors::title};
constexpr LabelStyle sliderTitleStyle{.color = colors::body, .box = {168.96f, 40}, .align = TextHAlignment::left};
constexpr float inquiryTextSize = 24;

}  // namespace

OptionLayer* OptionLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<OptionLayer>();
    popup->initWithTarget(std::move(onClose));
    return popup;
}

void OptionLayer::makePanel() {
    // initWithTarget hangs its labels, sliders and controls on this panel, so it must exist before
    // they are added.
    scale9Panel_ = place(this, ZoScale9Sprite::createWithSpriteFrameName("window_large.png"), winCenter());
}

bool OptionLayer::initWithTarget(Handler onClose) {
    PopUpLayer::initWithTarget(std::move(onClose));
    loadSheet("option");
    listenToTouches(TouchMode::oneByOne);

    GameDataManager* saves = GameDataManager::sharedManager();
    addLabel(scale9Panel_, localized("g_option"), scale9Panel_->pointAt(0.5f, titleY), titleStyle);
    sliders_ = {addSlider("g_option_music", musicY, saves->musicVolume),
                addSlider("g_option_sound", effectY, saves->effectVolume)};
    controls_ = place(scale9Panel_, ControlChoices::create(*scale9Panel_, controllerY, padY), {});
    addButtons();
    return true;
}

// `volume` is taken by reference because the slider keeps its address, so it must outlive the
// slider.
OptionLayer::Slider OptionLayer::addSlider(const char* titleId, float y, float& volume) {
    addLabel(scale9Panel_, localized(titleId), scale9Panel_->pointAt(sliderTitleX, y), sliderTitleStyle);
    Slider slider{.volume = &volume};
    slider.track = addOpacitySprite(scale9Panel_, "slider_frame_bar.png", scale9Panel_->pointAt(sliderX, y));
    slider.fill = addSprite(slider.track, "slider_inner_bar.png", slider.track->pointAt(0, 0.5f));
    // Anchored at its left end, the bar grows to the right when showVolume scales it.
    slider.fill->setAnchorPoint({0, 0.5f});
    slider.handle = addSprite(slider.track, "slider_handle.png", {});
    slider.showVolume();
    return slider;
}

void OptionLayer::Slider::showVolume() const {
    // A volume of 0.25 fills a quarter of the track and puts the handle at the end of that
    // quarter.
    fill->setScaleX(*volume);
    handle->setPosition(track->pointAt(*volume, 0.5f));
}

void OptionLayer::addButtons() {
    // help_ is not set yet when this handler is made; it is read through `this` at the time of the
    // press. The inquiry popup works the same way.
    help_ = addHidden(this, HelpLayer::create([this] { toggle(*help_); }));
    CloseLayer* inquiry = addHidden(this, CloseLayer::create([this] { toggle(*inquiry_); }));
    inquiry->setContents(localized("g_inquiry_contents") + "\n\n" + versionText, inquiryTextSize);
    inquiry_ = inquiry;

    makeMenu();
    addSmallButton("g_option_help", scale9Panel_->pointAt(0.25f, buttonY), [this] { toggle(*help_); });
    addSmallButton("g_option_inquiry", scale9Panel_->pointAt(0.5f, buttonY), [this] { toggle(*inquiry_); });
    addSmallButton("g_close", scale9Panel_->pointAt(0.75f, buttonY), [this] { closeInvoke(); });
}

void OptionLayer::toggle(PopUpLayer& popup) {
    const bool opening = !popup.isVisible();
    // The menu switches only if the popup accepted the change, so the two stay in step.
    if (popup.setAnimateVisible(opening)) setLayerMenu(!opening);
}

bool OptionLayer::onTouchBegan(const Touch& touch) {
    // Refuses a second touch during a drag, and any touch while the menu is off.
    if (held_ || !isVisible() || !menu_->isEnabled()) return false;
    // A choice is complete with the touch itself, so there is no drag to follow.
    if (controls_->checkControllerType(touch.location) || controls_->checkPadPositionType(touch.location)) return false;

    for (const Slider& slider : sliders_) {
        const bool hit = slider.track->containsWorldPoint(touch.location);
        // The pointer leads into sliders_, which must not be replaced during a drag.
        if (hit || slider.handle->containsWorldPoint(touch.location)) held_ = &slider;
    }
    // Applies the touch at once, so a tap on the track sets the volume without a drag.
    if (held_) onTouchMoved(touch);
    return held_ != nullptr;
}

void OptionLayer::onTouchMoved(const Touch& touch) {
    // Measured from the track's left end: on a track 200 wide, 50 gives 0.25, while -10 gives 0
    // and 230 gives 1.
    const float x = held_->track->convertToNodeSpace(touch.location).x;
    *held_->volume = std::clamp(x / held_->track->getWidth(), 0.0f, 1.0f);
    held_->showVolume();

    const GameDataManager* saves = GameDataManager::sharedManager();
    // A slider does not know which volume it holds, so both are passed on.
    ZoAudioEngine::sharedEngine()->setBackgroundMusicVolume(saves->musicVolume);
    ZoAudioEngine::sharedEngine()->setEffectsVolume(saves->effectVolume);
}

void OptionLayer::onTouchEnded(const Touch&) {
    held_ = nullptr;
    // Saved on release, so a drag does not write at every move.
    GameDataManager::sharedManager()->saveGameInfoXML();
}

}  // namespace dusk
