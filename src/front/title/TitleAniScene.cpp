/*
 * Plays the title animation and then leads into the game at a touch. Set-up places every picture
 * in its starting state, hidden, transparent or off to the side, and a first action on the
 * background starts all the others together. Each of them waits for its own cue, so the order on
 * screen comes from the start times and not from the order of the calls. The background's opacity
 * also tells the touch handler whether the animation has begun.
 */
#include "front/title/TitleAniScene.h"

#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"
#include "front/FrontScene.h"
#include "state/save/GameDataManager.h"

namespace dusk {
namespace {

using namespace act;

/// When a step of the animation begins and how long it takes, in seconds.
struct Cue {
    float start;
    float seconds;
};

// All starts count from the same moment, and some steps meet or overlap: the emblem arrives at
// 0.42, just when the crystal begins, and the light starts to fade at 1.9 while it is still
// spreading until 2.1. Moving one cue does not move those after it.
constexpr Cue emblemRises{0.084f, 0.336f};
constexpr Cue crystalAppears{0.42f, 0.756f};
constexpr Cue characterAppears{1.092f, 1.05f};
constexpr Cue lightSpreads{1.8f, 0.3f};
constexpr Cue lightFades{1.9f, 0.7f};
constexpr Cue firstWordArrives{2, 0.3f};
constexpr Cue secondWordArrives{2.4f, 0.3f};

constexpr float bobSeconds = 0.77f;
constexpr float bobHeight = 34;
constexpr float characterStartScale = 1.5f;
constexpr Color3 characterStartColor{80, 0, 0};
constexpr Vec2 lightOffset{110, 43};
constexpr Vec2 lightStartScale{0.04f, 0.7f};
constexpr Vec2 lightEndScale{3, 0.7f};
constexpr float wordMargin = 100;

constexpr Vec2 promptOffset{0, -260};
constexpr LabelStyle promptStyle{.size = 32, .box = {675.84f, 50}};
constexpr float blinkSeconds = 0.8f;

/// Adds a word of the title beyond the left (-1) or the right (1) edge.
Node* addWord(Node* parent, const char* frame, float side) {
    Node* word = addSprite(parent, frame, {});
    // The distance grows with the word's width: a word 300 wide has its middle 700 from the centre
    // and its nearer edge 550 away.
    word->setPosition(winCenter() + Vec2{side * (2 * word->getWidth() + wordMargin), 0});
    return word;
}

ActionPtr slideIn(Cue cue) {
    // The slide starts fast and slows down towards the centre, where both words end.
    return sequence({delay(cue.start), exponentialOut(moveTo(cue.seconds, winCenter()))});
}

bool anySlotHoldsAGame() {
    for (int slot = 0; slot < GameDataManager::slotCount; ++slot) {
        if (GameDataManager::sharedManager()->isMade(slot)) return true;
    }
    return false;
}

}  // namespace

Scene* TitleAniScene::createScene() {
    return sceneHolding<TitleAniScene>();
}

bool TitleAniScene::init() {
    listenToTouches(TouchMode::allAtOnce);
    loadSheet("title");
    loadSheet("ui_common");
    for (const char* sound : {"ui_game_start", "ui_push_button", "ui_popup_close", "ui_popup_open"})
        preloadSound(sound);

    addPictures();
    addPrompt();
    titleAni();
    return true;
}

void TitleAniScene::addPictures() {
    background_ = addOpacitySprite(this, "title_bg.png", winCenter());
    background_->setOpacity(0);

    character_ = addSprite(this, "title_char.png", winCenter());
    character_->setVisible(false);
    character_->setScale(characterStartScale);
    character_->setColor(characterStartColor);

    emblem_ = addSprite(this, "title_zivedud.png", winCenter());
    // Half its height below the lower edge, the emblem is just out of sight and rises from there.
    emblem_->setPositionY(-emblem_->getHeight() / 2);

    crystal_ = addSprite(this, "title_crystal.png", winCenter());
    crystal_->setOpacity(0);

    light_ = addSprite(this, "title_light.png", winCenter() + lightOffset);
    light_->setScale(lightStartScale.x, lightStartScale.y);
    light_->setVisible(false);

    firstWord_ = addWord(this, "title_gravemoth.png", -1);
    secondWord_ = addWord(this, "title_brindlax_hero.png", 1);
}

void TitleAniScene::addPrompt() {
    prompt_ = addLabel(this, localized("g_gameStarMsg"), winCenter() + promptOffset, promptStyle);
    prompt_->setVisible(false);
    // The blinking runs from now on, even while the prompt is hidden, and takes 1.6 seconds for
    // each round.
    prompt_->runAction(forever({sineIn(fadeOut(blinkSeconds)), sineOut(fadeIn(blinkSeconds))}));
}

void TitleAniScene::titleAni() {
    const GameDataManager* saves = GameDataManager::sharedManager();
    ZoAudioEngine* audio = ZoAudioEngine::sharedEngine();
    // The stored volumes are applied before the music starts, so that it does not begin at another
    // level.
    audio->setEffectsVolume(saves->effectVolume);
    audio->setBackgroundMusicVolume(saves->musicVolume);
    audio->playBackgroundMusic("bgm_title.ogg", true);

    // The fade of no length makes the background opaque in one step, and the other animations
    // start only after it.
    background_->runAction(sequence({fadeIn(0), [this] { playTitleAni(); }}));
}

void TitleAniScene::playTitleAni() {
    zivedudAni();
    crystalAni();
    charsAni();
    gravemothAni();
    brindlaxAni();
    lightAni();
}

void TitleAniScene::zivedudAni() {
    emblem_->runAction(sequence({delay(emblemRises.start), moveTo(emblemRises.seconds, winCenter())}));
}

void TitleAniScene::crystalAni() {
    crystal_->runAction(sequence({delay(crystalAppears.start), fadeIn(crystalAppears.seconds)}));
    // The bobbing has no end, so it runs beside the fade instead of after it in the sequence. The
    // crystal is already moving while it appears.
    crystal_->runAfter(crystalAppears.start, [this] { crystalSubAni(); });
}

void TitleAniScene::crystalSubAni() {
    // Up and down cover the same 34, so the crystal comes back to its place every 1.54 seconds and
    // does not drift.
    crystal_->runAction(forever({moveBy(bobSeconds, {0, bobHeight}), moveBy(bobSeconds, {0, -bobHeight})}));
}

void TitleAniScene::charsAni() {
    const auto [start, seconds] = characterAppears;
    character_->runAfter(start, [this] { charsSubAni(); });
    // Colour and size change together over 1.05 seconds, from large and dark red to natural. The
    // character is made visible at the same cue, so its starting state is not seen earlier.
    character_->runAction(sequence({delay(start), spawn({tintTo(seconds, colors::white), scaleTo(seconds, 1)})}));
}

void TitleAniScene::charsSubAni() {
    character_->setVisible(true);
}

void TitleAniScene::gravemothAni() {
    firstWord_->runAction(slideIn(firstWordArrives));
}

void TitleAniScene::brindlaxAni() {
    // The follow-up waits for the second word, which arrives last, at 2.7 seconds.
    secondWord_->runAction(sequence({slideIn(secondWordArrives), [this] { labelView(); }}));
}

void TitleAniScene::lightAni() {
    // The height stays at 0.7 while the width grows from 0.04 to 3, so a thin streak opens
    // sideways.
    const Timed spreading = sineIn(scaleTo(lightSpreads.seconds, lightEndScale.x, lightEndScale.y));
    light_->runAfter(lightSpreads.start, [this] { lightSubAni(); });
    light_->runAction(sequence({delay(lightSpreads.start), spreading}));
    // The fade is an action of its own because it begins 0.2 seconds before the spreading ends; in
    // one sequence it would have to wait.
    light_->runAction(sequence({delay(lightFades.start), fadeOut(lightFades.seconds)}));
}

void TitleAniScene::lightSubAni() {
    light_->setVisible(true);
}

void TitleAniScene::onTouchesEnded(Touches) {
    // Touches count only once the background is fully opaque, and not while a scene change is
    // running.
    if (background_->getOpacity() != 255 || WyFadeTransition::sharedManager()->isChanging()) return;
    // Switched off at once, so that a second touch cannot start another scene change.
    setTouchEnabled(false);
    playSound("ui_game_start");

    if (anySlotHoldsAGame()) return openSaveSlots();
    // With no saved game there is nothing to choose, so the first slot is made current and played
    // directly. It must be selected first, as playCurrentSlot is given no slot.
    GameDataManager::sharedManager()->selectSlot(0);
    playCurrentSlot();
}

}  // namespace dusk
