#pragma once

namespace dusk {

class GameObject;

/// Told by the world when an object leaves it. The object is still whole during the call and gone after it.
class GameObjectMapObserver {
public:
    enum Type { leaving = 1 };

    virtual ~GameObjectMapObserver() = default;
    virtual void receiveMessage(Type type, GameObject* object) = 0;
};

}  // namespace dusk
