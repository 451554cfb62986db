/*
 * Keeps shader sources as text and builds the GL program the first time `use` is called, so an
 * object can be made before there is a GL context. Linking is tried once; after a failure
 * `glName_` stays 0 and each later `use` returns false without trying again.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/gl/GlContext.h"

namespace dusk {
namespace {

constexpr GLsizei longestMessage = 1024;

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[longestMessage] = {};
        glGetShaderInfoLog(shader, longestMessage, nullptr, message);
        logError("a shader does not compile: {}", message);
    }
    // A shader that failed is attached all the same: the link then fails too, and `link` does the
    // cleaning up in one place.
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
}

}  // namespace

RefPtr<ShaderProgram> ShaderProgram::fromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    auto vertexSource = files::readAsset(vertexFile);
    auto fragmentSource = files::readAsset(fragmentFile);
    if (!vertexSource || !fragmentSource) {
        // When both files are missing, only the vertex file is reported.
        reportMissing("shader", vertexSource ? fragmentFile : vertexFile);
        return nullptr;
    }
    return makeRef<ShaderProgram>(std::move(*vertexSource), std::move(*fragmentSource));
}

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
    if (glName_ != 0 && GlContext::exists()) glDeleteProgram(glName_);
}

bool ShaderProgram::use(const Rect& area) {
    if (!std::exchange(linkTried_, true)) link();
    if (glName_ == 0) return false;

    glUseProgram(glName_);
    // A program keeps its uniforms while others are in use, so the matrix is sent only when the
    // area changes. It must follow `glUseProgram`, because uniforms go to the current program. For
    // an area from x 0 to 960, 0 maps to -1, 480 to 0 and 960 to 1.
    if (std::exchange(projectedArea_, area) != area) {
        const glm::mat4 projection = glm::ortho(area.minX(), area.maxX(), area.minY(), area.maxY());
        glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, &projection[0][0]);
    }
    return true;
}

void ShaderProgram::link() {
    glName_ = glCreateProgram();
    attachShader(glName_, GL_VERTEX_SHADER, vertexSource_);
    attachShader(glName_, GL_FRAGMENT_SHADER, fragmentSource_);
    // Bindings take effect at the next link, so they must come before `glLinkProgram`.
    glBindAttribLocation(glName_, positionAttribute, "position");
    glBindAttribLocation(glName_, colorAttribute, "color");
    glBindAttribLocation(glName_, texCoordAttribute, "texCoord");
    glLinkProgram(glName_);

    GLint linked = GL_FALSE;
    glGetProgramiv(glName_, GL_LINK_STATUS, &linked);
    if (linked) {
        // A program without this uniform gets -1, which `glUniformMatrix4fv` silently ignores.
        projectionLocation_ = glGetUniformLocation(glName_, "projection");
        return;
    }
    char message[longestMessage] = {};
    glGetProgramInfoLog(glName_, longestMessage, nullptr, message);
    logError("a shader program does not link: {}", message);
    // Resetting the name to 0 is what tells `use` that the program is broken.
    glDeleteProgram(std::exchange(glName_, 0));
}

}  // namespace dusk
