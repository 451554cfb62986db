#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/animation/AnimationSet.h"

namespace dusk {

class EffectPool;
class PlistDict;
class ZoParticleSystem;
struct BaseObject;

/// The cache of animation sets and effects, so that nothing is read from a file twice within a scene.
///
/// The set of an image name N has the state S when there is a file "N_S.plist". Names that begin with "color" or
/// "alpha" describe a tint and are never loaded. An effect that cannot be loaded is logged and answered with null.
class ZoAnimationManager {
public:
    static ZoAnimationManager* sharedManager();

    /// The image name whose files are used: the worn costume's in place of the hero's own, any other unchanged.
    static std::string wornImageName(const std::string& name);

    /// Loads the set on a miss. Never null; a name without files has an empty set.
    AnimationSet* getAnimDictionaryByName(const std::string& name);
    /// Not pooled: the template, which the caller clones. Pooled: a stopped copy, which the caller starts and later
    /// hands to `addUsableParticlePool`.
    ZoParticleSystem* getParticleSystemByName(const std::string& name, bool pooled);
    /// Takes a pooled effect off its parent and back into its pool. Any other effect is left alone.
    void addUsableParticlePool(ZoParticleSystem* effect);

    /// Loads what a definition shows: a pool of its effect file, or its animation set.
    void preloadingObject(const BaseObject* object);
    void preloadingObjectAnimation(const std::string& name);
    /// Loads "NAME.plist" as a set whose one animation is also called `name`.
    void preloadingAnimation(const std::string& name);
    void preloadingParticle(const std::string& name, bool pooled);

    /// Empties this cache and the engine's frame cache. Whatever is on show keeps what it needs.
    void releaseUnusedAnimation();
    void end() { releaseUnusedAnimation(); }

private:
    static void loadAnimationFile(const std::string& file, const std::string& imageName, std::string_view state,
                                  AnimationSet& set);
    static void preloadingDictionary(Animation& animation, const PlistDict& frameSet, const std::string& imageName);

    std::map<std::string, RefPtr<AnimationSet>> sets_;
    std::map<std::string, RefPtr<ZoParticleSystem>> templates_;  ///< null for a file that failed to load
    std::map<std::string, std::shared_ptr<EffectPool>> pools_;
};

}  // namespace dusk
