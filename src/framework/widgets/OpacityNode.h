#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// A plain node that hands its opacity to its direct children.
class OpacityNode : public Node {
public:
    static OpacityNode* create() { return makeAutoreleased<OpacityNode>(); }

    void setOpacity(std::uint8_t opacity) override {
        Node::setOpacity(opacity);
        for (const auto& child : getChildren()) child->setOpacity(opacity);
    }
};

}  // namespace dusk
