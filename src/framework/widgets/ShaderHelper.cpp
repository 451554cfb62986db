/*
 * Switches a sprite between a grey and a normal look by setting program and colour together.
 * Switching back gives white, not the tint the sprite had before.
 */
#include "framework/widgets/ShaderHelper.h"

#include "engine/render/ShaderProgram.h"
#include "engine/sprites/Sprite.h"

namespace dusk {

void ShaderHelper::GrayShader(bool gray, Sprite* sprite, const std::string& vertexFile,
                              const std::string& fragmentFile) {
    constexpr Color3 grey{166, 166, 166};
    sprite->setShaderProgram(gray ? ShaderProgram::fromFiles(vertexFile, fragmentFile) : RefPtr<ShaderProgram>());
    sprite->setColor(gray ? grey : colors::white);
}

}  // namespace dusk
