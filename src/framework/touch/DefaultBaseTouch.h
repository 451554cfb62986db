#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class LayerTouchEvent;

/// The press feedback of a `LayerTouchEvent`, whose child it is. It acts on that event's effect targets.
class DefaultBaseTouch : public Node {
public:
    using Node::init;
    virtual bool init(LayerTouchEvent* owner);
    /// Pressed while a finger is on the node; not once it has moved out, lifted or been cancelled.
    void show(bool pressed) const;

private:
    virtual void apply(Node& target, bool pressed) const = 0;

    LayerTouchEvent* owner_ = nullptr;
};

/// A pressed target grows by a tenth.
class DefaultScaleTouch : public DefaultBaseTouch {
public:
    static DefaultScaleTouch* create() { return makeAutoreleased<DefaultScaleTouch>(); }

private:
    void apply(Node& target, bool pressed) const override;
};

/// A pressed target dims.
class DefaultOpacityTouch : public DefaultBaseTouch {
public:
    static DefaultOpacityTouch* create() { return makeAutoreleased<DefaultOpacityTouch>(); }

private:
    void apply(Node& target, bool pressed) const override;
};

}  // namespace dusk
