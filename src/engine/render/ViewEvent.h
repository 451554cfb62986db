#pragma once

#include "engine/core/Geometry.h"

namespace dusk {

/// Something that happened to the window, in the engine's terms. The mouse is finger 0 and Escape is `back`.
struct ViewEvent {
    enum class Kind {
        touchBegan,
        touchMoved,
        touchEnded,
        touchCancelled,
        keyDown,  ///< never repeated while the key is held
        keyUp,
        back,
        resized,
        minimised,
        restored,
        closed,
    };

    Kind kind = Kind::closed;
    int finger = 0;    ///< touches: which finger
    Vec2 position{};   ///< touches: design pixels
    int scancode = 0;  ///< keys: the USB usage id, which names the key's place and not its letter
};

}  // namespace dusk
