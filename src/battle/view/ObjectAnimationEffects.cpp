// The image effects that an object wears: colours, opacities and particle effects.

#include <algorithm>
#include <cstdio>

#include "battle/view/Depth.h"
#include "battle/view/ObjectAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/Layout.h"
#include "framework/effects/ZoParticleSystem.h"
#include "world/World.h"

namespace dusk {
namespace {

// Used for opacity only: a change of colour is set at once.
constexpr float alphaSeconds = 0.2f;
constexpr Vec2 sceneEffectPosition{160, 240};

bool isColor(const ImageProcess& process) {
    return process.name.starts_with("color");
}

bool isAlpha(const ImageProcess& process) {
    return process.name.starts_with("alpha");
}

std::uint8_t toByte(int value) {
    // The clamp comes before the cast, which would otherwise wrap: 300 gives 255 here, where the
    // cast alone would give 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

Node* sceneOf(Node* node) {
    // Climbs to the topmost ancestor; a node without a parent is its own scene.
    return node->getParent() ? sceneOf(node->getParent()) : node;
}

}  // namespace

void ObjectAnimation::processImageEffect(const ImageProcess& process, Node& layer) {
    // Stops are answered before the world's state is looked at, so a running effect can still be
    // ended after a defeat or a clear. Only new effects are refused then.
    if (process.kind == ImageProcess::Kind::stop) return stopImageEffect(process);
    const WorldState state = World::get()->state;
    if (state != WorldState::defeatDone && state != WorldState::clearDone) startImageEffect(process, layer);
}

void ObjectAnimation::startImageEffect(const ImageProcess& process, Node& layer) {
    // The prefix alone decides. A name that begins with "color" or "alpha" never reaches the
    // particle loader; if it does not parse below, it is logged as malformed.
    if (!isColor(process) && !isAlpha(process)) return startParticleEffect(process, layer);

    int red = 0, green = 0, blue = 0;
    float alpha = 0;
    // sscanf answers how many numbers it has read, so "color(255,0)" gives 2, fails the alpha
    // pattern as well and ends in the log.
    if (std::sscanf(process.name.c_str(), "color(%d,%d,%d)", &red, &green, &blue) == 3) {
        colorEffects_.push_back(
            DurationEffectValue::createWithColor(process, {toByte(red), toByte(green), toByte(blue)}));
        showLatestColor();
    } else if (std::sscanf(process.name.c_str(), "alpha(%f)", &alpha) == 1) {
        // The name gives opacity as a fraction: alpha(1) becomes 255, and alpha(2) becomes 510,
        // which toByte brings back to 255.
        alphaEffects_.push_back(DurationEffectValue::createWithAlpha(process, toByte(toInt(alpha * 255))));
        showLatestAlpha();
    } else {
        logError("The image effect \"{}\" is malformed", process.name);
    }
}

void ObjectAnimation::startParticleEffect(const ImageProcess& process, Node& layer) {
    ZoAnimation* effect = ZoAnimation::createWithParticleFile(process.name);
    if (!effect) return logInfo("파티클 이미지가 없다.{}", process.name);

    // An object without a shadow node stands in for its own feet.
    Node* feet = shadowNode_ ? shadowNode_.get() : this;
    // The particle's own layer order picks the parent. On the ground it becomes a child of the
    // layer, so it does not move along with the object; at the shadow it hangs from the feet; for
    // the scene it sits at a fixed position under the topmost node. Any other value is the z-order
    // among this object's children.
    switch (const int order = effect->getParticle()->getLayerOrder()) {
        case ZoParticleSystem::groundLayerOrder: place(&layer, effect, feet->getPosition(), depth::ground); break;
        case ZoParticleSystem::shadowLayerOrder: feet->addChild(effect, 1); break;
        case ZoParticleSystem::sceneLayerOrder: place(sceneOf(&layer), effect, sceneEffectPosition); break;
        default: addChild(effect, order);
    }
    effect->setFlipRotationForParticle(isFlip());
    // Only looping effects are remembered, so a stop finds no entry for one that plays once.
    if (process.loop) particleEffects_.push_back(DurationEffectValue::createWithAnimation(process, effect));
}

void ObjectAnimation::stopImageEffect(const ImageProcess& process) {
    // These are the same prefix tests as at the start, so a stop searches the list that the start
    // has filled.
    if (isColor(process)) {
        findImageProcessAndRemoveObject(process, colorEffects_);
        showLatestColor();
    } else if (isAlpha(process)) {
        findImageProcessAndRemoveObject(process, alphaEffects_);
        showLatestAlpha();
    } else {
        findImageProcessAndRemoveObject(process, particleEffects_);
    }
}

void ObjectAnimation::findImageProcessAndRemoveObject(const ImageProcess& stop, Effects& effects) {
    // Removes every entry that the stop ends, not just the latest. The rest keep their order, so
    // the back of the list is still the one begun last. All three lists pass through here, hence
    // the test for an animation.
    std::erase_if(effects, [&stop](const DurationEffectValue& effect) {
        if (!effect.isEndedBy(stop)) return false;
        if (effect.animation) effect.animation->stopParticle();
        return true;
    });
}

// Both take over from the fade-in, which would otherwise end in plain white and full opacity.

void ObjectAnimation::showLatestColor() {
    stopActionByTag(tintTag);
    // The effect begun last wins. With red and then blue running, ending blue brings red back,
    // while ending red leaves blue in place.
    setColor(colorEffects_.empty() ? colors::white : colorEffects_.back().color);
}

void ObjectAnimation::showLatestAlpha() {
    stopActionByTag(fadeTag);
    // The fade carries the tag that is stopped above, so a further change replaces a fade still
    // under way instead of running beside it.
    runAction(act::fadeTo(alphaSeconds, alphaEffects_.empty() ? 255 : alphaEffects_.back().alpha), fadeTag);
}

}  // namespace dusk
