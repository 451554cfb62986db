/*
 * Loads animation sets and particle effects on first request and keeps them by name until
 * releaseUnusedAnimation. A set is found by probing one file per known state name; each file's
 * frame sheets go into the engine's frame cache and its frames into one Animation. Effects have a
 * template per file and, if asked for pooled, a pool built from that template. The getters call
 * the preloading methods themselves, so preloading early only moves the cost.
 */
#include "framework/animation/ZoAnimationManager.h"

#include <algorithm>

#include "data/objects/BaseObject.h"
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/GameContext.h"
#include "framework/animation/AnimationState.h"
#include "framework/effects/DictionaryList.h"
#include "framework/effects/EffectPool.h"
#include "framework/effects/ZoParticleSystem.h"

namespace dusk {
namespace {

constexpr std::string_view heroImageName = "warlock";
constexpr std::string_view effectFileEnding = "plist";

bool isTint(const std::string& name) {
    return name.starts_with("color") || name.starts_with("alpha");
}

bool isEffectFile(const std::string& name) {
    return name.size() > effectFileEnding.size() && name.ends_with(effectFileEnding);
}

/// Frames play in the order of their names, whether they are listed or are the keys of a sheet's dictionary.
std::vector<std::string> sortedFrameNames(const PlistValue& frames) {
    std::vector<std::string> names;
    for (const PlistValue& name : frames.asArray()) names.push_back(name.asString());
    for (const auto& [name, rectangle] : frames.asDict()) names.push_back(name);
    // The order is by character, not by number: "a_10" comes before "a_2", so frame numbers need
    // leading zeros to play in sequence.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

ZoAnimationManager* ZoAnimationManager::sharedManager() {
    static Immortal<ZoAnimationManager> manager;
    return manager.get();
}

std::string ZoAnimationManager::wornImageName(const std::string& name) {
    if (name != heroImageName) return name;
    const std::string costume = GameContext::get().wornCostume();
    return costume.empty() ? name : costume;
}

AnimationSet* ZoAnimationManager::getAnimDictionaryByName(const std::string& name) {
    preloadingObjectAnimation(name);
    // The preload above has made an entry, even for a name without files, so this lookup can't
    // fail.
    return sets_.at(name);
}

ZoParticleSystem* ZoAnimationManager::getParticleSystemByName(const std::string& name, bool pooled) {
    preloadingParticle(name, pooled);
    const auto found = templates_.find(name);
    // No entry means a tint name, which is never loaded; a null entry means a file that failed.
    // With a template present, the pooled preload has also made the pool that is read next.
    if (found == templates_.end() || !found->second) return nullptr;
    return pooled ? pools_.at(name)->take() : found->second.get();
}

void ZoAnimationManager::addUsableParticlePool(ZoParticleSystem* effect) {
    const std::shared_ptr<EffectPool> pool = effect ? effect->getPool() : nullptr;
    if (!pool) return;
    pool->giveBack(*effect);
    effect->removeFromParent(false);
}

void ZoAnimationManager::preloadingObject(const BaseObject* object) {
    if (!object || isTint(object->effectFile)) return;
    if (isEffectFile(object->effectFile)) {
        preloadingParticle(object->effectFile, true);
    } else {
        // Goes through the same name mapping as ZoAnimation, so the set loaded here is the one
        // that the node will ask for.
        preloadingObjectAnimation(wornImageName(object->effectFile));
    }
}

void ZoAnimationManager::preloadingObjectAnimation(const std::string& name) {
    RefPtr<AnimationSet>& set = sets_[name];
    // An empty set counts as loaded too, so a name without files is probed only once.
    if (set) return;
    set = makeRef<AnimationSet>();
    // For an image "x" this tries "x_attack1.plist", "x_attack2.plist" and so on. "dead" and "die"
    // are separate entries, each with its own file.
    for (const auto& [state, number] : AnimationState::all()) {
        const std::string file = name + "_" + std::string(state) + ".plist";
        if (files::exists(files::assetPath(file))) loadAnimationFile(file, name, state, *set);
    }
}

void ZoAnimationManager::preloadingAnimation(const std::string& name) {
    // Shares its keys with the object sets, so whichever loader runs first for a name decides what
    // the set holds. To play a single-file animation, call this before a node asks for that name.
    RefPtr<AnimationSet>& set = sets_[name];
    if (set) return;
    set = makeRef<AnimationSet>();
    loadAnimationFile(name + ".plist", name, name, *set);
}

void ZoAnimationManager::loadAnimationFile(const std::string& file, const std::string& imageName,
                                           std::string_view state, AnimationSet& set) {
    const auto root = loadPlist(file);
    if (!root) return;
    const PlistValue* list = root->find("animationArray");
    auto animation = makeRef<Animation>(std::vector<RefPtr<SpriteFrame>>{}, animationFrameSeconds);
    // A file without "animationArray" is itself the only frame set. Otherwise the frames of all
    // listed sets are joined into one animation, in list order.
    for (const PlistDict* frameSet : list ? dictionariesIn(*list) : std::vector{&*root}) {
        preloadingDictionary(*animation, *frameSet, imageName);
    }
    // Leaving out empty animations keeps the promise of AnimationSet, on which ZoAnimation relies
    // when it takes the first frame without a check.
    if (!animation->frames.empty()) set.animations.emplace(state, std::move(animation));
}

void ZoAnimationManager::preloadingDictionary(Animation& animation, const PlistDict& frameSet,
                                              const std::string& imageName) {
    // Must be in place before the image is requested below, as it governs the format of textures
    // loaded during this call.
    const ScopedPixelFormat format(PixelFormat::rgba4444);
    const std::string& image = frameSet["image"].asString();
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // When no image is present nothing is added, and the names below are looked up among frames
    // cached earlier.
    if (Texture* texture = TextureCache::getInstance().addImageIfPresent(image.empty() ? imageName + ".webp" : image)) {
        cache.addFrames(frameSet["frames"].asDict(), *texture, imageName + ".plist");
    }
    for (const std::string& name : sortedFrameNames(frameSet["frames"])) {
        animation.frames.push_back(cache.requireFrame(name));
    }
}

void ZoAnimationManager::preloadingParticle(const std::string& name, bool pooled) {
    if (isTint(name)) return;
    // A failed load is stored as null, which keeps the same file from being tried again on every
    // request.
    if (!templates_.contains(name)) templates_.emplace(name, ZoParticleSystem::createDummy(name));
    ZoParticleSystem* prototype = templates_.at(name);
    // Checked apart from the template, so an effect first loaded unpooled still gets its pool when
    // one is asked for later.
    if (pooled && prototype && !pools_.contains(name)) pools_.emplace(name, EffectPool::create(*prototype));
}

void ZoAnimationManager::releaseUnusedAnimation() {
    // Nodes hold their own references to their sets and go on playing; the next request for a name
    // reads its files again.
    sets_.clear();
    pools_.clear();
    templates_.clear();
    SpriteFrameCache::getInstance().clear();
}

}  // namespace dusk
