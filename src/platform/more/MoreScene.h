#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "platform/more/MoreManager.h"

namespace dusk {

class Scene;

/// The page of twelve icons that advertises the publisher's other games, made of the pictures that `MoreManager`
/// has fetched. Open it when `isMoreViewOk` says so; if the service is not ready, the page leaves again at once.
class MoreScene : public Layer {
public:
    using SceneFactory = std::function<Scene*()>;

    /// `back` builds the scene to go to when the page is left.
    static Scene* createScene(SceneFactory back);
    explicit MoreScene(SceneFactory back) : back_(std::move(back)) {}

    bool init() override;
    void onKeyReleased(KeyCode key) override;

private:
    struct Grid;

    void addBackground(const MorePage& page);
    void addIcons(const MorePage& page, const Grid& grid);
    void addButtons(const MorePage& page, const Grid& grid);
    /// Adds a picture at the page's scale.
    Node* addScaled(Node* picture, Vec2 anchor, Vec2 position);
    /// The back key leaves the page, as its close and start buttons do.
    bool pressBackBtn();
    void changeAniScene();

    SceneFactory back_;
    float pictureScale_ = 1;
};

}  // namespace dusk
