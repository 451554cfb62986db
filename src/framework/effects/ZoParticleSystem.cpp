/*
 * Loads an effect of blades and emitters from a file, copies it and runs it as one node. Loading
 * only fills the lists; goLive() makes the parts children and schedules the updates, which a dummy
 * goes without, so it serves as a prototype for clone(). Each update feeds the effect's movement
 * to the blades, steps the emitters and then asks whether anything is still alive. When nothing
 * is, finish() stops the updates and tells the holder, or removes the effect if its parent is no
 * holder.
 */
#include "framework/effects/ZoParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/particles/ParticleBatchNode.h"
#include "framework/effects/DictionaryList.h"
#include "framework/effects/EffectHolder.h"
#include "framework/effects/Zo3DParticleSystem.h"
#include "framework/effects/ZoBlade.h"

namespace dusk {
namespace {

ZoModifiedParticleSystem* createEmitter(const PlistDict& dictionary) {
    const PlistValue& tilt = dictionary["rotationX"];
    // The text is tested, not the number, so an entry of "0" still makes a tilted emitter and
    // thereby keeps the effect out of a batch.
    if (tilt.asString().empty()) return ZoModifiedParticleSystem::create(dictionary);
    Zo3DParticleSystem* emitter = Zo3DParticleSystem::create(dictionary);
    if (emitter) emitter->setRotationX(tilt.asFloat());
    return emitter;
}

}  // namespace

ZoParticleSystem* ZoParticleSystem::create(const std::string& file) {
    auto* effect = makeAutoreleased<ZoParticleSystem>();
    return effect->initWithFile(file, false) ? effect : nullptr;
}

ZoParticleSystem* ZoParticleSystem::createDummy(const std::string& file) {
    auto* effect = makeAutoreleased<ZoParticleSystem>();
    return effect->initWithFile(file, true) ? effect : nullptr;
}

ZoParticleSystem* ZoParticleSystem::copyDummy(const ZoParticleSystem& prototype) {
    ZoParticleSystem* copy = prototype.clone();
    // clone() has put the copy live, which is also what gives its emitters the parent that
    // stopSystem() requires. Here it is put to rest again.
    copy->unscheduleUpdate();
    for (const auto& emitter : copy->emitters_) emitter->stopSystem();
    return copy;
}

ZoParticleSystem* ZoParticleSystem::clone() const {
    auto* copy = makeAutoreleased<ZoParticleSystem>();
    copy->traits_ = traits_;
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setPosition(getPosition());
    copy->setZOrder(getZOrder());
    for (const auto& blade : blades_) copy->blades_.emplace_back(blade->clone());
    for (const auto& emitter : emitters_) copy->emitters_.emplace_back(emitter->clone());
    // Comes last, as it attaches the parts gathered above. Only clones use the batch; an effect
    // loaded directly goes live without one.
    copy->goLive(traits_.batchable);
    return copy;
}

ZoParticleSystem::ZoParticleSystem() = default;

ZoParticleSystem::~ZoParticleSystem() = default;

bool ZoParticleSystem::initWithFile(const std::string& file, bool dummy) {
    const auto dictionary = loadPlist(file);
    if (!dictionary || dictionary->empty()) return false;
    traits_.file = file;
    initWithDictionary(*dictionary, dummy);
    return true;
}

void ZoParticleSystem::initWithDictionary(const PlistDict& dictionary, bool dummy) {
    if (const PlistValue& order = dictionary["layerOrder"]; !order.asString().empty())
        traits_.layerOrder = order.asInt();
    traits_.flipRotate = dictionary["flipRotate"].asBool();
    traits_.alphaApply = dictionary["alphaApply"].asBool();

    for (const PlistDict* entry : dictionariesIn(dictionary["bladeSystem"])) {
        // A refused blade is left out and the rest of the effect still loads, as with emitters.
        if (ZoBlade* blade = ZoBlade::create(*entry)) blades_.emplace_back(blade);
    }
    loadEmitters(dictionary);
    // Has to wait until the emitters are loaded, since it compares their kinds and blends.
    traits_.batchable = canShareOneBatch();
    if (!dummy) goLive(false);
}

void ZoParticleSystem::loadEmitters(const PlistDict& dictionary) {
    for (const PlistDict* entry : dictionariesIn(dictionary["particleSystem"])) {
        ZoModifiedParticleSystem* emitter = createEmitter(*entry);
        if (!emitter) continue;
        // Added before its position is set, so that the first emitter subtracts its own place and
        // lands on (0, 0). With the first at (200, 300) in the file, one at (210, 320) goes to
        // (10, 20).
        emitters_.emplace_back(emitter);
        // The effect's flag can only switch this on; an emitter that asked for it itself keeps it
        // either way.
        if (dictionary["positionRotate"].asBool()) emitter->setPositionRotate(true);
        // The file places its emitters on an editor's canvas; the first one is the effect's origin.
        emitter->setPosition(emitter->getSettings().position - emitters_.front()->getSettings().position);
    }
}

bool ZoParticleSystem::canShareOneBatch() const {
    // One batch is drawn with one blend, and a tilted emitter needs its own transform in draw().
    // The size test also guards the calls to front().
    return emitters_.size() > 1 && std::all_of(emitters_.begin(), emitters_.end(), [this](const auto& emitter) {
               return !dynamic_cast<Zo3DParticleSystem*>(emitter.get()) &&
                      emitter->getBlendFunc() == emitters_.front()->getBlendFunc();
           });
}

void ZoParticleSystem::goLive(bool batched) {
    for (const auto& blade : blades_) addChild(blade);
    if (batched) {
        ParticleBatchNode* batch = ParticleBatchNode::create();
        addChild(batch);
        for (const auto& emitter : emitters_) batch->addEmitter(emitter);
    } else {
        for (const auto& emitter : emitters_) addChild(emitter);
    }
    started_ = true;
    scheduleUpdate(updatePriority);
}

void ZoParticleSystem::startSystem() {
    started_ = true;
    // Makes the next step count as no movement, or the blades would get the whole jump from where
    // the effect was last shown. Updates are not scheduled here: after finish() or copyDummy()
    // that is left to the caller.
    hasLastPosition_ = false;
    for (const auto& blade : blades_) blade->restart();
    // An emitter that has removed itself could never be stopped again.
    for (const auto& emitter : emitters_) {
        if (emitter->getParent()) emitter->resetSystem();
    }
}

void ZoParticleSystem::stopSystem() {
    // A second stop does nothing. The parts are only told to fade, and the effect goes on updating
    // until they are gone.
    if (!std::exchange(started_, false)) return;
    for (const auto& blade : blades_) blade->dim(true);
    for (const auto& emitter : emitters_) emitter->stopSystem();
}

bool ZoParticleSystem::getAllParticleSystemActive() const {
    const auto isAlive = [](const auto& part) { return part->isAlive(); };
    return std::any_of(emitters_.begin(), emitters_.end(), isAlive) ||
           std::any_of(blades_.begin(), blades_.end(), isAlive);
}

void ZoParticleSystem::setScrollSystemWithDiffScrollPos(Vec2 delta) {
    for (const auto& emitter : emitters_) emitter->setScrollSystemWithDiffScrollPos(delta);
}

void ZoParticleSystem::update(float dt) {
    // Without blades nobody needs the movement, and the position is not tracked.
    const Vec2 movement = blades_.empty() ? Vec2{} : takeMovement();
    for (const auto& blade : blades_) {
        // Negated because the trail's points are kept as seen from the effect: when it moves 5 to
        // the right, they fall 5 behind to the left.
        blade->insertPos(-movement);
        blade->update(dt);
    }
    for (const auto& emitter : emitters_) emitter->_update(dt);
    // Comes last, because finishing can take the effect out of the scene.
    if (!getAllParticleSystemActive()) finish();
}

/// How far the effect has moved against the stage, which is its holder's parent, since the last step.
Vec2 ZoParticleSystem::takeMovement() {
    const Node* stage = getParent() ? getParent()->getParent() : nullptr;
    // Taking off the stage's position cancels scrolling. If the stage scrolls from 0 to -10 and
    // carries the effect from 50 to 40, both differences are 50 and no movement is seen.
    const Vec2 position = convertToWorldSpace({}) - (stage ? stage->convertToWorldSpace({}) : Vec2{});
    const Vec2 last = std::exchange(lastPositionOnStage_, position);
    // The first call has nothing to compare with and returns zero, but it stores the position for
    // the next.
    return std::exchange(hasLastPosition_, true) ? position - last : Vec2{};
}

void ZoParticleSystem::finish() {
    // Leaving the parent may drop the last other reference to the effect, and the holder may go
    // too while it responds. Both are held until this method returns.
    const RefPtr<Node> keepAlive(this);
    const RefPtr<Node> parent(getParent());
    // Done before the holder is told, so that updates it schedules in response are not cancelled
    // afterwards.
    unscheduleUpdate();
    if (auto* holder = dynamic_cast<EffectHolder*>(parent.get())) {
        holder->onEffectFinished();
    } else {
        removeFromParent();
    }
}

}  // namespace dusk
