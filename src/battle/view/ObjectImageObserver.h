#pragma once

#include "data/words/SkillWords.h"
#include "world/ObjectObserver.h"

namespace dusk {

class ObjectAnimation;

/// Turns what an object announces while its skills run into animations. It may outlive the object.
class ObjectImageObserver : public ObjectObserver {
public:
    ObjectImageObserver(ObjectAnimation& animation, GameObject& object);
    ~ObjectImageObserver() override;

    /// The message is a `ChangeImageType`.
    void receiveMessage(Type type, GameObject* object, int message) override;

private:
    void showHero(ChangeImageType::Type image);
    void showOther(ChangeImageType::Type image);
    void showAttack(std::string_view name);

    ObjectAnimation& animation_;
    GameObject* object_;  ///< null once it is gone
};

}  // namespace dusk
