#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace dusk {

/// A GLSL ES 1.00 program for drawing quads, compiled when it is first used.
///
/// Its attributes are `position` (0, design pixels), `color` (1) and `texCoord` (2); its uniforms are the matrix
/// `projection` and a sampler on unit 0. A program that does not compile or link is logged once, and the renderer
/// draws with its standard program instead.
class ShaderProgram : public Ref {
public:
    enum Attribute : unsigned { positionAttribute, colorAttribute, texCoordAttribute };

    /// From two assets; null when either is missing, which is reported.
    static RefPtr<ShaderProgram> fromFiles(const std::string& vertexFile, const std::string& fragmentFile);

    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;

    /// Makes it GL's current program, projecting `area` onto the viewport. False when it is broken.
    bool use(const Rect& area);

private:
    void link();

    std::string vertexSource_;
    std::string fragmentSource_;
    bool linkTried_ = false;
    unsigned glName_ = 0;
    int projectionLocation_ = -1;
    Rect projectedArea_;
};

}  // namespace dusk
