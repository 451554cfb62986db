#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class GameObject;
class Sprite;

/// The bar over the head of a companion, monster or crystal, in its team's colour. The position is its centre.
class LifeGauge : public Node {
public:
    /// Ordinary objects get a small one, and the boss of a world one that is not translucent.
    static LifeGauge* create(const GameObject& object);

    /// The fill shrinks toward its left end. A maximum of 0 gives an empty gauge.
    void show(float life, float maxLife);
    float getFill() const;

private:
    RefPtr<Sprite> fill_;
};

}  // namespace dusk
