#pragma once

namespace dusk {

class GameObject;

/// Listens to one kind of event of one object.
/// An object that is destroyed first sends a last message with a null object; its observers must then forget it.
class ObjectObserver {
public:
    enum Type {
        level = 0,   ///< The object's level has changed.
        skills = 1,  ///< The hero's skills have been rebuilt.
        image = 2,  ///< The message is the `ChangeImageType` to play. An object stands still until it has one of these.
    };
    /// Every object keeps a list for each type up to 3, though nothing sends messages of type 3 yet.
    static constexpr int typeCount = 4;

    virtual ~ObjectObserver() = default;
    virtual void receiveMessage(Type type, GameObject* object, int message) = 0;
};

}  // namespace dusk
