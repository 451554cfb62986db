#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Layer.h"

namespace dusk {

class AnimationGameObjectMapObserver;
class GameObject;
class ObjectAnimation;
class Stage;
class ZoBackgroundNode;
class ZoParticleSystem;
struct BackgroundItem;

/// The battle's view and its clock. Every frame it advances the world, plays the sounds and image effects that the
/// world has queued, and keeps one `ObjectAnimation` for each object; it scrolls after the hero.
///
/// It waits until the world has a stage and a hero. Art that is missing is logged and left out; the battle goes on.
class ImageManager : public Layer {
public:
    /// Also loads the sheets that the HUD and its popups use.
    static ImageManager* create();
    ImageManager();
    ~ImageManager() override;
    bool init() override;

    /// Scheduled every frame; `unscheduleTick` stops the battle for good.
    void tick(float dt);
    /// Moves everything to where the world has it, for the next frame.
    void draw(Renderer& renderer, const Affine& toWorld) override;

    /// Hold and release the layer, its clock and all that it shows. Asking twice does nothing.
    void pauseChildrenAnimation();
    void resumeChildrenAnimation();
    bool isPaused() const { return held_; }
    /// Removes the effects that lie on the ground, which outlast their objects.
    void removeGroundEffect();

    /// Null when the object has none.
    ObjectAnimation* findAnimation(const GameObject& object) const;
    void deleteAniObject(const GameObject& object);
    /// Drops the animation if it is that of a projectile.
    void deleteProjectileAni(ObjectAnimation& animation);

private:
    void setUp(const Stage& stage, const GameObject& hero);
    void addBackground(const BackgroundItem& item, const Stage& stage);

    void playSounds();
    void applyImageRequests();
    void followProjectile(GameObject& projectile);
    void followFigure(GameObject& object);
    void addProjectile(GameObject& projectile);
    ObjectAnimation& addFigure(GameObject& object);
    void adopt(ObjectAnimation& animation, GameObject& object, bool withShadow);

    void placeMagicCircle(const GameObject& hero);
    void placeAnimations();
    void updateScroll();
    void backgroundScroll(Vec2 scroll);

    std::unique_ptr<AnimationGameObjectMapObserver> mapObserver_;
    std::map<int, RefPtr<ObjectAnimation>> animations_;  ///< by object id
    std::vector<RefPtr<ZoBackgroundNode>> backgrounds_;
    RefPtr<Node> shadowBatch_;
    RefPtr<Node> gaugeBatch_;
    RefPtr<ZoParticleSystem> magicCircle_;
    bool setUp_ = false;
    bool held_ = false;
};

}  // namespace dusk
