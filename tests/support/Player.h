#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/ViewEvent.h"
#include "engine/scene/Scene.h"

namespace dusk {

/// Plays the game in a test as a person would: it looks at the running scene and touches the view.
///
/// Time passes only through it, in frames of 1/60 s that also move the frozen clocks and are not rasterised. Every
/// gesture takes the frames that it needs, so its effect is there when the call returns; animations that it starts
/// want a `wait` or `settle`. Aiming at something that is not on the screen fails the test.
///
/// Before each frame it waits for the replies of the loopback servers (`awaitReplies`), so that a reply reaches the
/// game in the frame after its request, and the same play replays the same game on a machine of any speed.
class Player {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Where a finger goes: a window point, a node's centre, or the topmost thing that `find` knows by that name.
    class Target {
    public:
        Target(Vec2 point) : point_(point) {}
        Target(float x, float y) : point_(x, y) {}
        Target(const Node* node);
        template <std::derived_from<Node> T>
        Target(const RefPtr<T>& node) : Target(node.get()) {}
        Target(const std::string& name);
        Target(const char* name) : Target(std::string(name)) {}

        Vec2 point() const { return point_; }

    private:
        Vec2 point_{-1000, -1000};
    };

    /// Gives the director an offscreen view of 1200 × 640, unless it has a view.
    Player();

    /// Makes `node` the running scene, or the only child of a new one, and returns it.
    template <std::derived_from<Node> T>
    T* show(T* node) {
        runScene(node);
        return node;
    }
    Scene* scene() const;

    // Time

    void frames(int count = 1);
    /// What happens when the servers keep a frame waiting past `replyLimit`: the test fails, unless this is set.
    std::function<void(const std::string& fault)> onStall;
    void wait(float seconds);
    /// Long enough for a popup to open or close, or for a scene change behind the loading overlay.
    void settle() { wait(0.5f); }
    /// Plays until the condition holds, or for `limit` seconds; answers whether it holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = 30);
    /// Plays until `name` is on the screen, and fails the test if it does not come.
    bool waitFor(const std::string& name, float limit = 30);

    // Fingers

    void tap(Target target);
    void doubleTap(Target target);
    void hold(Target target, float seconds);
    /// Presses, stays for `holdFirst`, moves in `seconds` and lets go at once.
    void drag(Target from, Target to, float seconds = 0.25f, float holdFirst = 0);
    /// The single steps, for several fingers at once. Each takes one frame.
    void press(Target target, int finger = 0);
    void moveTo(Target target, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);

    // The device

    void back() { send({.kind = ViewEvent::Kind::back}); }
    void goToBackground() { send({.kind = ViewEvent::Kind::minimised}); }
    void comeToForeground() { send({.kind = ViewEvent::Kind::restored}); }

    // Eyes. A name is a frame or picture file, a text id (also of a format) or a label's whole text; see Finder.h.

    bool sees(const std::string& name) const { return find(name) != nullptr; }
    /// Whether some label holds `part`.
    bool reads(const std::string& part) const;
    /// The topmost one, or null.
    Node* find(const std::string& name) const;
    std::vector<Node*> findAll(const std::string& name) const;
    std::vector<std::string> texts() const;

    /// The topmost node of a class in the running scene, hidden or not; null when there is none.
    template <class T>
    T* findNode() const {
        return dynamic_cast<T*>(findWhere([](Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }

    /// Rasterises the scene as it is.
    Image look() const;
    /// The same, also saved as "screenshots/NAME.png" in the build folder.
    Image screenshot(const std::string& name) const;

private:
    void runScene(Node* node);
    void send(const ViewEvent& event);
    void touch(ViewEvent::Kind kind, int finger, Vec2 point);
    Node* findWhere(const std::function<bool(Node*)>& wanted) const;

    std::vector<Vec2> fingers_;
};

}  // namespace dusk
