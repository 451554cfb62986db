#pragma once

#include <functional>

namespace dusk {

class Scene;

/// The way from the launch to the intro: the terms screen when it is due, then the GDPR screen when that is due.
class ConsentFlow {
public:
    /// The intro belongs to a higher layer, so the application says how to build it. Until then it is an empty scene.
    static void setIntroFactory(std::function<Scene*()> factory);

    /// Runs the terms gate. The GDPR gate has made its check before.
    static Scene* firstScene();
    static Scene* sceneAfterTerms();
    static Scene* introScene();

    /// Replaces the running scene, and takes the audio node along.
    static void changeScene(Scene* scene);
};

}  // namespace dusk
