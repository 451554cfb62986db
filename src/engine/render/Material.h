#pragma once

#include "engine/render/BlendFunc.h"

namespace dusk {

class ShaderProgram;
class Texture;

/// What quads are drawn with. Consecutive quads of equal material make one draw call.
struct Material {
    Texture* texture = nullptr;  ///< null for plain colour
    BlendFunc blend{};
    ShaderProgram* program = nullptr;  ///< null for the standard program

    bool operator==(const Material&) const = default;
};

}  // namespace dusk
