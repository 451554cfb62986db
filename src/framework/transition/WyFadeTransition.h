#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Scene.h"

namespace dusk {

enum class ReservedClassType { title = 0, profile = 1, opening = 2, hub = 3, battle = 4 };

/// Changes scenes behind a loading overlay with a random tip. The overlay fades in, waits on an empty scene while the
/// old scene's art is freed and the new scene is built, and fades out. The audio node moves along.
class WyFadeTransition : public Ref {
public:
    using SceneFactory = std::function<Scene*()>;

    static constexpr float usualDuration = 0.3f;
    /// Loading indexes; any other one above 0 is the number of a world.
    static constexpr int previousArt = -1;
    static constexpr int dungeonArt = 0;
    static constexpr int fourthDungeonArt = 99;

    static WyFadeTransition* sharedManager();

    /// The application names the factory of each type at launch.
    void setSceneFactory(ReservedClassType type, SceneFactory factory) { factories_[type] = std::move(factory); }

    /// Dropped silently while a change is under way. A type without a factory is logged and ignored.
    /// A negative `loadingIndex` shows the previous change's art, or that of world 1 the first time.
    void changeScene(float duration, ReservedClassType type, int loadingIndex);

    /// Whether a change is under way. Screens ignore their input meanwhile.
    bool isChanging() const { return getOverlay() != nullptr; }
    Node* getOverlay() const;
    /// The type last asked for, and the type of the scene built last.
    ReservedClassType getReservedClassType() const { return requestedType_; }
    ReservedClassType getCurrentType() const { return currentType_; }

private:
    Node* makeOverlay() const;
    void releaseAndNext();
    void createNextScene();
    void removeLoadingBgNode();
    void moveOverlayTo(Scene* scene);
    float fadeSeconds() const;

    std::map<ReservedClassType, SceneFactory> factories_;
    ReservedClassType requestedType_ = ReservedClassType::title;
    ReservedClassType currentType_ = ReservedClassType::title;
    float duration_ = 0;
    std::string artName_ = "1";  ///< what follows "loading" and "loading_bg" in the names of the art
    RefPtr<Node> overlay_;
};

}  // namespace dusk
