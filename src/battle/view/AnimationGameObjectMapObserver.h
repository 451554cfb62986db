#pragma once

#include "battle/view/ImageManager.h"
#include "world/World.h"

namespace dusk {

/// For as long as it exists, takes the animation of every object that leaves the world off the view.
class AnimationGameObjectMapObserver : public GameObjectMapObserver {
public:
    explicit AnimationGameObjectMapObserver(ImageManager& view) : view_(view) { World::get()->registerObserver(this); }
    ~AnimationGameObjectMapObserver() override { World::get()->removeObserver(this); }

    void receiveMessage(Type type, GameObject* object) override {
        if (type == leaving) view_.deleteAniObject(*object);
    }

private:
    ImageManager& view_;
};

}  // namespace dusk
