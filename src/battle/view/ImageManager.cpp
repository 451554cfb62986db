/*
 * Runs the battle screen frame by frame. The scheduled `tick` advances the world, drains its sound
 * and image queues and then goes through the world's objects, making an animation where one is
 * missing. `draw` later copies positions from the world to those animations and scrolls the layer
 * after the hero. The two share `animations_`, keyed by object id, and reach the world through
 * `World::get()`. Nothing happens before the world has a stage and a hero, and once the battle is
 * settled the whole tree is paused.
 */
#include "battle/view/ImageManager.h"

#include <algorithm>

#include "battle/alerts/DamageLabel.h"
#include "battle/view/AnimationChoice.h"
#include "battle/view/AnimationGameObjectMapObserver.h"
#include "battle/view/BattleSheets.h"
#include "battle/view/Depth.h"
#include "battle/view/LifeGauge.h"
#include "battle/view/ObjectAnimation.h"
#include "battle/view/Pace.h"
#include "battle/view/StagePreloader.h"
#include "battle/view/ZoBackgroundNode.h"
#include "data/stages/Background.h"
#include "engine/core/Log.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/effects/ZoParticleSystem.h"
#include "popup/TerminateManager.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

/// Where the camera keeps the hero on the screen.
constexpr float heroScreenX = 337.92f;

// Multiplies the shadow into the ground: a black pixel with alpha 0.5 halves the ground's colour,
// and one with colour and alpha 0 leaves it as it is.
constexpr BlendFunc shadowBlend{BlendFactor::dstColor, BlendFactor::oneMinusSrcAlpha};
// Brightens without passing full white: 0.5 over 0.5 gives 0.5 * 0.5 + 0.5 = 0.75.
constexpr BlendFunc markBlend{BlendFactor::oneMinusDstColor, BlendFactor::one};

/// The magic circle is a little larger than the area that it stands for.
constexpr float circleMargin = 16;
constexpr float circleScalePerUnit = field::rangeUnit * 1.1f / 124;

bool isSettled(WorldState state) {
    return state == WorldState::defeatDone || state == WorldState::clearDone;
}

// The shift from field to layer coordinates. `updateScroll` subtracts the same amount, so the two
// cancel out on the screen: with an offset of 50, an object at 100 sits at 150 in the layer, and
// the unscrolled layer at -50 shows it at 100. Without a stage the shift is 0.
Vec2 stageOffset() {
    const Stage* stage = World::get()->currentStage.stage;
    return {stage ? stage->xOffset : 0, 0};
}

// Walks the tree as it is now, so a node that is added afterwards is not paused by this call.
void pauseChild(Node& node) {
    node.pause();
    for (const RefPtr<Node>& child : node.getChildren()) pauseChild(*child);
}

void resumeChild(Node& node) {
    node.resume();
    for (const RefPtr<Node>& child : node.getChildren()) resumeChild(*child);
}

// True while a skill aimed at a position is being used and the hero can pay its mana. Null gives
// false, and `placeMagicCircle` relies on that when it reads the skill afterwards.
bool isAimedAtTheGround(const ExBaseSkill* skill, const GameObject& hero) {
    if (!skill || skill->rank.rangeType != Range::positionRange) return false;
    if (hero.stat(Stat::mana) < hero.getSkillManaDemand(skill->rank)) return false;
    return skill->state != ExSkillState::ready && skill->state != ExSkillState::cooldown &&
           skill->state != ExSkillState::parked;
}

/// An object that an effect has grown or shrunk is drawn that much larger or smaller.
void followSize(ObjectAnimation& animation, GameObject& object) {
    const float growth = ratioToBase(object, Stat::size);
    // This runs every frame, and `changeScaleWithObject` restarts a timed action. Without the
    // tolerance, a tiny difference between the two ratios would restart it again and again.
    if (std::abs(growth - ratioToBase(object, Stat::imageScale)) <= field::epsilon) return;
    const float before = object.stat(Stat::imageScale);
    object.setStatValue(Stat::imageScale, ValuesType::multiple, growth);
    // Writing the multiple need not change the final value of the stat, so the two values are
    // compared before an action is started.
    if (object.stat(Stat::imageScale) != before) animation.changeScaleWithObject(object);
}

}  // namespace

ImageManager* ImageManager::create() {
    auto* view = makeAutoreleased<ImageManager>();
    view->init();
    return view;
}

ImageManager::ImageManager() = default;

ImageManager::~ImageManager() {
    // While the view is held it is the manager's exempt node, so that entry has to be cleared
    // before the view is gone.
    if (held_) TerminateManager::sharedManager()->setExemptNode(nullptr);
    DamageLabel::forget(*this);
}

bool ImageManager::init() {
    mapObserver_ = std::make_unique<AnimationGameObjectMapObserver>(*this);
    loadBattleSheets();

    // Null when the effect cannot be created; `placeMagicCircle` then does nothing. It starts
    // hidden, and that method decides every frame whether it shows.
    magicCircle_ = ZoParticleSystem::create("magicCircle.plist");
    if (magicCircle_) addHidden(this, magicCircle_.get(), depth::groundMarks);
    // Both batches must exist before the first object is adopted, because shadows and gauges are
    // placed in them rather than under the figures.
    shadowBatch_ = place(this, SpriteBatchNode::create("stage.webp"), {}, depth::ground);
    gaugeBatch_ = place(this, SpriteBatchNode::create("stage.webp"), {}, depth::gauges);
    scheduleTick([this](float dt) { tick(dt); });
    return true;
}

void ImageManager::tick(float dt) {
    World& world = *World::get();
    // The first frame with a stage and a hero sets up instead of updating, then goes on below.
    // Objects that are already in the world thus get their animations before time first moves.
    if (setUp_) {
        world.update(dt);
    } else if (world.currentStage.stage && world.hero) {
        setUp(*world.currentStage.stage, *world.hero);
    } else {
        return;
    }

    // Checked after the update, so the very frame that settles the battle already stops here:
    // sounds still queued are not played, and no new animations are made.
    if (isSettled(world.state)) {
        pauseChildrenAnimation();
        return applyImageRequests();
    }
    playSounds();
    applyImageRequests();
    for (auto& [id, object] : world.objects) object.isProjectile() ? followProjectile(object) : followFigure(object);
}

void ImageManager::setUp(const Stage& stage, const GameObject& hero) {
    // Set before anything else, so that the set-up is done once even when the background is
    // missing.
    setUp_ = true;
    loadBackgroundSheets(stage.backgroundName);
    if (const Background* background = Background::getBackground(stage.backgroundName)) {
        for (const BackgroundItem& item : background->items) addBackground(item, stage);
    } else {
        logError("Stage {} has the background \"{}\", which does not exist", stage.number, stage.backgroundName);
    }
    // Has to follow the layers, since `backgroundScroll` reaches just those already in
    // `backgrounds_`.
    updateScroll();
    StagePreloader::preload(stage, hero);
}

void ImageManager::addBackground(const BackgroundItem& item, const Stage& stage) {
    // The width is in layer coordinates, where the field begins at the offset: a stage of 2000
    // with an offset of 50 needs 2050.
    ZoBackgroundNode* layer = ZoBackgroundNode::create(item, stage.length + stage.xOffset);
    addChild(layer, depth::backgrounds + item.zOrder);
    backgrounds_.emplace_back(layer);
}

void ImageManager::playSounds() {
    std::deque<std::string>& sounds = World::get()->soundQueue;
    for (; !sounds.empty(); sounds.pop_front()) ZoAudioEngine::sharedEngine()->playEffect(sounds.front());
}

void ImageManager::applyImageRequests() {
    World& world = *World::get();
    // `continue` still pops the request in the loop's step, while `return` leaves it at the front
    // for the next frame, together with all that are behind it.
    for (auto& requests = world.imageQueue; !requests.empty(); requests.pop_front()) {
        const ImageProcess& request = requests.front();
        const GameObject* object = request.object;
        if (!object) continue;
        if (ObjectAnimation* animation = findAnimation(*object)) {
            animation->processImageEffect(request, *this);
            continue;
        }
        // A newcomer gets its animation later in this frame. The requests wait for it, so as to stay in order.
        const bool getsOne = !isSettled(world.state) && !(object->isProjectile() && object->isFinished());
        // Waiting for an animation that never comes would block the queue. `followProjectile`
        // makes none for a finished projectile and a settled battle makes none at all, so such
        // requests are dropped.
        if (getsOne) return;
    }
}

void ImageManager::followProjectile(GameObject& projectile) {
    ObjectAnimation* animation = findAnimation(projectile);
    // A finished projectile with an effect stops emitting and loses its shadow at once, while the
    // particles already out may fade. When the effect reports its end, `setVisibleOff` has the
    // view drop the animation. One without an effect is merely hidden and stays in the map until
    // it is deleted.
    if (!projectile.isFinished()) {
        if (!animation) addProjectile(projectile);
    } else if (animation && animation->getParticle()) {
        if (Sprite* shadow = animation->getShadow()) shadow->setVisible(false);
        animation->stopParticle();
    } else if (animation) {
        animation->setVisible(false);
    }
}

void ImageManager::followFigure(GameObject& object) {
    ObjectAnimation* found = findAnimation(object);
    ObjectAnimation& animation = found ? *found : addFigure(object);
    followSize(animation, object);
    animation.followLife(object);
    object.isHero() ? processHeroAnimation(animation, object) : processNormalObjectAnimation(animation, object);
}

void ImageManager::addProjectile(GameObject& projectile) {
    const std::string& name = projectile.effectFile;
    // An empty name and a file that cannot be loaded both give null here, and the animation made
    // instead gets no shadow.
    ObjectAnimation* effect = name.empty() ? nullptr : ObjectAnimation::createWithParticleFile(name, projectile);
    // An object does not move until it has an animation, so one without an effect gets a blank one.
    adopt(effect ? *effect : *ObjectAnimation::create(name, projectile), projectile, effect != nullptr);
}

ObjectAnimation& ImageManager::addFigure(GameObject& object) {
    ObjectAnimation& animation = *ObjectAnimation::create(object.effectFile, object);
    if (!object.isHero()) {
        animation.setGauge(place(gaugeBatch_, LifeGauge::create(object), {}));
    } else if (object.stat(Stat::noneShadow) == 0) {
        animation.setMark(addSprite(this, "mark_hero.png", {}, depth::groundMarks));
        animation.getMark()->setBlendFunc(markBlend);
    }
    // The gauge and the mark must be set by now, because `adopt` ends by placing all that the
    // animation carries.
    adopt(animation, object, true);
    animation.playAnimation("idle", {.speed = object.stat(Stat::idleAniSpeed), .loop = true});
    // Comes after `adopt`, which makes the shadow that fades in along with the figure.
    animation.fadeIn();
    return animation;
}

void ImageManager::adopt(ObjectAnimation& animation, GameObject& object, bool withShadow) {
    addChild(&animation, depth::ofObjectAt(object.stat(Stat::y)));
    // `emplace` would keep an older entry with the same id. Callers come here only after
    // `findAnimation` has returned null.
    animations_.emplace(object.id, &animation);
    animation.setShadowNode(place(this, Node::create(), {}, depth::ground));
    if (withShadow && object.stat(Stat::noneShadow) == 0) {
        animation.setShadow(addSprite(shadowBatch_, "shadow.png", {}));
        animation.getShadow()->setBlendFunc(shadowBlend);
    }
    animation.setPositionWithObject(object, stageOffset());
}

ObjectAnimation* ImageManager::findAnimation(const GameObject& object) const {
    const auto found = animations_.find(object.id);
    return found == animations_.end() ? nullptr : found->second.get();
}

void ImageManager::deleteAniObject(const GameObject& object) {
    // The entry leaves the map first, so a call back into the view during the clean-up finds
    // nothing to delete. The extracted handle keeps the animation alive until `removeAndCleanUp`
    // has returned. An unknown id does nothing.
    if (const auto entry = animations_.extract(object.id)) entry.mapped()->removeAndCleanUp();
}

void ImageManager::deleteProjectileAni(ObjectAnimation& animation) {
    const GameObject* object = animation.getObject();
    // The last test makes sure that the map's entry is this very animation, and not another one
    // under the same id.
    if (object && object->isProjectile() && findAnimation(*object) == &animation) deleteAniObject(*object);
}

void ImageManager::removeGroundEffect() {
    // Goes through a copy, because `removeChild` changes the list of children. The cast spares the
    // shadow nodes, which are plain nodes at the same depth.
    for (const RefPtr<Node>& child : std::vector(getChildren())) {
        if (child->getZOrder() == depth::ground && dynamic_cast<ZoAnimation*>(child.get())) removeChild(child);
    }
}

void ImageManager::pauseChildrenAnimation() {
    if (std::exchange(held_, true)) return;
    TerminateManager::sharedManager()->setExemptNode(this);
    pauseChild(*this);
}

void ImageManager::resumeChildrenAnimation() {
    // In a settled battle this does not last: the next `tick` holds the layer again.
    if (!std::exchange(held_, false)) return;
    TerminateManager::sharedManager()->setExemptNode(nullptr);
    resumeChild(*this);
}

void ImageManager::draw(Renderer&, const Affine&) {
    const World& world = *World::get();
    // In any other state the figures, the circle and the scroll stay where they were last placed.
    const bool moving = world.isRunning() || world.state == WorldState::idle;
    if (!moving || !world.hero || !world.currentStage.stage) return;

    placeMagicCircle(*world.hero);
    placeAnimations();
    updateScroll();
}

void ImageManager::placeMagicCircle(const GameObject& hero) {
    if (!magicCircle_) return;
    const ExBaseSkill* skill = World::get()->pressedSkill;
    magicCircle_->setVisible(isAimedAtTheGround(skill, hero));
    if (!magicCircle_->isVisible()) return;

    const FieldPoint from = hero.position();
    const float reach = field::rangeUnit * skill->rank.getSkillElementValue(SkillElement::range, &hero);
    const float y = (from.y + from.z) * depth::slant - hero.stat(Stat::size) * hero.stat(Stat::imageScale) + 1;
    const Vec2 position = stageOffset() + Vec2{from.x + reach, y};
    if (magicCircle_->getPosition() != position) magicCircle_->setPosition(position);
    const float radius = skill->rank.getSkillElementValue(SkillElement::positionSize, &hero);
    // With a radius of 108 the margin makes 124, which cancels the divisor and leaves a scale of
    // 1.1 times `field::rangeUnit`.
    const float scale = (radius + circleMargin) * circleScalePerUnit;
    if (magicCircle_->getScale() != scale) magicCircle_->setScale(scale);
}

void ImageManager::placeAnimations() {
    const Vec2 offset = stageOffset();
    for (const auto& [id, animation] : animations_) {
        // Dereferenced unchecked, so an animation must be taken out of the map before its object
        // leaves the world.
        const GameObject& object = *animation->getObject();
        animation->setPositionWithObject(object, offset);
        const int z = depth::ofObjectAt(object.stat(Stat::y));
        if (animation->getZOrder() != z) animation->setZOrder(z);
        if (!object.isHero()) animation->setFlip(object.facing == Facing::left);
    }
}

void ImageManager::updateScroll() {
    const World& world = *World::get();
    const Stage& stage = *world.currentStage.stage;
    const float heroX = world.hero->stat(Stat::x);
    const float atRightEnd = winSize().width - stage.length;
    // The hero is kept at `heroScreenX` except near the ends. On a screen 960 wide and a stage of
    // 2000, `atRightEnd` is -1040: a hero at 200 gives 0, one at 1000 gives -662.08, and one at
    // 1900 would give -1562.08 but is held at -1040.
    const float target = (heroX < heroScreenX ? 0 : std::max(heroScreenX - heroX, atRightEnd)) - stage.xOffset;
    // Compared in whole pixels, so that a fraction of a step does not move all the layers.
    if (toInt(target) != toInt(getPositionX())) backgroundScroll({target, 0});
}

void ImageManager::backgroundScroll(Vec2 scroll) {
    // Must be taken before `setPosition`, or the difference would be zero and running effects
    // would not be told of the scroll.
    const Vec2 moved = scroll - getPosition();
    setPosition(scroll);
    for (const auto& layer : backgrounds_) layer->followScroll(scroll);
    for (const auto& [id, animation] : animations_) {
        ZoParticleSystem* effect = animation->getParticle();
        if (effect && !animation->getObject()->isFinished()) effect->setScrollSystemWithDiffScrollPos(moved);
    }
}

}  // namespace dusk
