/*
 * Switches music and effects between silence and full volume. The save manager's volumes are the
 * only state: a press changes the stored value, hands it to the audio engine, tells the subclass
 * and then redraws the button from what is stored. The switches must have been added before a
 * volume is set or shown, since their pictures are changed in place.
 */
#include "front/options/SoundConfigNode.h"

#include "framework/audio/ZoAudioEngine.h"
#include "front/options/LocalPictures.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

// Fractions of the panel.
constexpr float musicX = 0.37f;
constexpr float effectX = 0.63f;

// Any volume above zero counts as on, so 0.4 becomes 0 and the next press gives 1; the 0.4 is not
// remembered. The reference writes straight into the save manager.
float toggle(float& volume) {
    volume = volume == 0 ? 1 : 0;
    return volume;
}

ButtonPictures musicPictures() {
    const bool on = GameDataManager::sharedManager()->musicVolume != 0;
    return picturesKJE(on ? "option_bgm_on" : "option_bgm_off", "down");
}

ButtonPictures effectPictures() {
    const bool on = GameDataManager::sharedManager()->effectVolume != 0;
    return picturesKJE(on ? "option_effect_on" : "option_effect_off", "down");
}

}  // namespace

void SoundConfigNode::addSoundSwitches(Menu* menu, float height) {
    musicButton_ = addPictureButton(menu, musicPictures(), {musicX, height}, [this] { setBgm(); });
    effectButton_ = addPictureButton(menu, effectPictures(), {effectX, height}, [this] { setEffect(); });
}

void SoundConfigNode::setBgm() {
    ZoAudioEngine::sharedEngine()->setBackgroundMusicVolume(toggle(GameDataManager::sharedManager()->musicVolume));
    onVolumeChanged();
    changeBgm();
}

void SoundConfigNode::setEffect() {
    ZoAudioEngine::sharedEngine()->setEffectsVolume(toggle(GameDataManager::sharedManager()->effectVolume));
    onVolumeChanged();
    changeEffect();
}

void SoundConfigNode::changeBgm() {
    musicButton_->setPictures(musicPictures());
}

void SoundConfigNode::changeEffect() {
    effectButton_->setPictures(effectPictures());
}

}  // namespace dusk
