#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

class EffectPool;
class PlistDict;
class ZoBlade;
class ZoModifiedParticleSystem;

/// One effect: the emitters and blade trails of an effect file, which it steps every frame.
///
/// When everything in it has died out it tells its parent, if that is an `EffectHolder`, and otherwise removes itself.
/// A missing or broken file is logged and gives null; an emitter or trail that is refused is left out.
class ZoParticleSystem : public Node {
public:
    static constexpr int updatePriority = 1;

    /// Layer orders that name a place; any other is a z order within the object that shows the effect.
    static constexpr int groundLayerOrder = -99;
    static constexpr int shadowLayerOrder = -98;
    static constexpr int sceneLayerOrder = 99;

    /// A running effect.
    static ZoParticleSystem* create(const std::string& file);
    /// A template, which is never shown and only copied.
    static ZoParticleSystem* createDummy(const std::string& file);
    /// A copy for a pool: stopped and not scheduled.
    static ZoParticleSystem* copyDummy(const ZoParticleSystem& prototype);
    /// A running copy.
    ZoParticleSystem* clone() const;

    ZoParticleSystem();
    ~ZoParticleSystem() override;
    bool initWithFile(const std::string& file, bool dummy);
    void initWithDictionary(const PlistDict& dictionary, bool dummy);

    const std::string& getFile() const { return traits_.file; }
    int getLayerOrder() const { return traits_.layerOrder; }
    /// Whether the effect turns round when its object is flipped.
    bool isFlipRotate() const { return traits_.flipRotate; }
    /// Whether the effect's opacity fades its particles.
    bool isAlphaApply() const { return traits_.alphaApply; }
    bool isBatchable() const { return traits_.batchable; }
    const std::vector<RefPtr<ZoModifiedParticleSystem>>& getEmitters() const { return emitters_; }
    const std::vector<RefPtr<ZoBlade>>& getBlades() const { return blades_; }

    void setPool(std::weak_ptr<EffectPool> pool) { pool_ = std::move(pool); }
    /// Null when the effect never had a pool, or has outlived it.
    std::shared_ptr<EffectPool> getPool() const { return pool_.lock(); }
    bool isPooled() const { return !pool_.expired(); }

    /// Begins again from nothing.
    void startSystem();
    /// Lets the effect die out: trails dim, endless particles fade and the others live out their lives.
    void stopSystem();
    /// Whether any emitter or trail is still alive.
    bool getAllParticleSystemActive() const;
    /// Carries the free particles along when the stage scrolls by `delta`.
    void setScrollSystemWithDiffScrollPos(Vec2 delta);

    void update(float dt) override;

private:
    /// What a copy shares with its template.
    struct Traits {
        std::string file;
        int layerOrder = 10;
        bool flipRotate = false;
        bool alphaApply = false;
        bool batchable = false;
    };

    void loadEmitters(const PlistDict& dictionary);
    bool canShareOneBatch() const;
    void goLive(bool batched);
    Vec2 takeMovement();
    void finish();

    Traits traits_;
    std::vector<RefPtr<ZoModifiedParticleSystem>> emitters_;
    std::vector<RefPtr<ZoBlade>> blades_;
    std::weak_ptr<EffectPool> pool_;
    Vec2 lastPositionOnStage_;
    bool hasLastPosition_ = false;
    bool started_ = false;
};

}  // namespace dusk
