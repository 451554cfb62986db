#pragma once

#include <string>

namespace dusk {

class Sprite;

namespace ShaderHelper {

/// Tints the sprite grey and draws it with the program of the two files, or white and with the standard program.
/// Missing files are reported and leave the standard program in use.
void GrayShader(bool gray, Sprite* sprite, const std::string& vertexFile, const std::string& fragmentFile);

}  // namespace ShaderHelper

}  // namespace dusk
