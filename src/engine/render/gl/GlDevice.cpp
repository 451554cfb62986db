/*
 * Uploads all quads of a draw list at once and then draws its batches in order, each with its own
 * clip, blend, texture and program. The batches share one fixed index buffer, so the vertex
 * attributes are moved to the first quad of each batch. GL state is global and custom commands may
 * change it, so bindBuffers sets the buffers, texture unit and attribute arrays again at the start
 * of a list and after each such command. Clip and blend are set anew for each batch drawn here.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Saturate.h"

namespace dusk {
namespace {

// Two triangles with three corners each.
constexpr size_t indicesPerQuad = 6;

constexpr const char* vertexShader = R"(
    uniform mat4 projection;
    attribute vec4 position;
    attribute vec4 color;
    attribute vec2 texCoord;
    varying vec4 tint;
    varying vec2 uv;
    void main() {
        gl_Position = projection * position;
        tint = color;
        uv = texCoord;
    })";

/// A software rasteriser pays for every instruction on every pixel, so each kind of quad has a program that does only
/// what it needs. It also emulates reduced precision by converting back and forth, which makes `highp` the fastest.
RefPtr<ShaderProgram> programFor(const std::string& fragmentColor) {
    const std::string declarations = R"(
        precision highp float;
        uniform highp sampler2D picture;
        varying vec4 tint;
        varying vec2 uv;)";
    return makeRef<ShaderProgram>(vertexShader, declarations + "void main() { gl_FragColor = " + fragmentColor + "; }");
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::maxQuadsPerBatch * indicesPerQuad);
    for (size_t quad = 0; quad < DrawList::maxQuadsPerBatch; ++quad) {
        // Both triangles use corners 1 and 2, so quad 1 yields 4, 5, 6, 6, 5, 7. The indices have
        // 16 bits, which limits a batch to 16384 quads of four vertices.
        for (const size_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

bool isUntinted(const Quad& quad) {
    // Multiplying by white changes nothing, so a quad with four white corners can do without the
    // tint.
    return std::all_of(quad.begin(), quad.end(), [](const Vertex& v) { return v.color == Color4{255, 255, 255, 255}; });
}

void applyClip(const Rect& clip, const RenderTarget& target) {
    const auto pixelAt = [](float offset, float extent, int pixels) {
        // Scales an offset within the area to whole pixels. With an area 1200 wide shown on 600
        // pixels, 100 becomes 50, while 1300 would become 650 and is held at 600. The clamp keeps
        // a clip inside its target, whose framebuffer may hold other canvases in neighbouring
        // rows.
        return std::clamp(toInt(std::round(offset / extent * static_cast<float>(pixels))), 0, pixels);
    };
    const Rect& area = target.area;
    const int left = pixelAt(clip.minX() - area.minX(), area.size.width, target.pixels.width);
    const int right = pixelAt(clip.maxX() - area.minX(), area.size.width, target.pixels.width);
    const int bottom = pixelAt(clip.minY() - area.minY(), area.size.height, target.pixels.height);
    const int top = pixelAt(clip.maxY() - area.minY(), area.size.height, target.pixels.height);
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects a negative size and would leave the previous box in force; a size of 0
    // lets nothing through, as an empty clip should.
    glScissor(left, target.firstRow + bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void clear(const RenderTarget& target, Color4 color) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, target.firstRow, target.pixels.width, target.pixels.height);
    // glClear ignores the viewport but obeys the scissor box, so this box is what keeps the clear
    // off the other rows of a shared framebuffer.
    applyClip(target.area, target);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void applyBlend(BlendFunc blend) {
    if (blend == BlendFunc::replace()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
}

/// ES 2.0 has no base vertex, so the attributes themselves start at the batch.
void pointAttributesAt(size_t firstQuad) {
    const auto point = [&](GLuint attribute, GLint count, GLenum type, size_t memberOffset) {
        // GL takes the offset into the bound buffer as a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* start = reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + memberOffset);
        // Bytes are normalised, so a colour value of 255 reaches the shader as 1.0; positions and
        // texture coordinates pass through as floats. The stride is one whole Vertex because the
        // members are interleaved.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
    };
    point(ShaderProgram::positionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    point(ShaderProgram::colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(ShaderProgram::texCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoord));
}

}  // namespace

GlDevice::GlDevice()
    : colorProgram_(programFor("tint")),
      textureProgram_(programFor("texture2D(picture, uv)")),
      tintedTextureProgram_(programFor("texture2D(picture, uv) * tint")) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // glBufferData fills whichever buffer is bound, so the index buffer has to be bound before the
    // upload below.
    bindBuffers();
    const std::vector<GLushort> indices = quadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    // GL starts with dithering on, which may alter colours on a target of low colour depth.
    glDisable(GL_DITHER);
}

void GlDevice::rasterise(const DrawList& list, const RenderTarget& target, Color4 background) {
    clear(target, background);
    bindBuffers();
    const std::span quads(list.quads());
    // Giving the buffer a new store each time lets the driver keep the old one for draws that are
    // still pending, instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.clip) {
            applyClip(*batch.clip, target);
        } else {
            // The clear at the top leaves the scissor test on, and so does a clipped batch before
            // this one.
            glDisable(GL_SCISSOR_TEST);
        }
        if (batch.customCommand) {
            // The command runs with this batch's clip already in force, but its blend, texture and
            // program are not applied.
            batch.customCommand();
            bindBuffers();
        } else {
            drawBatch(list, batch, target.area);
        }
    }
}

void GlDevice::flush() {
    glFlush();
}

void GlDevice::bindBuffers() {
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(ShaderProgram::positionAttribute);
    glEnableVertexAttribArray(ShaderProgram::colorAttribute);
    glEnableVertexAttribArray(ShaderProgram::texCoordAttribute);
}

void GlDevice::drawBatch(const DrawList& list, const DrawList::Batch& batch, const Rect& area) {
    // A batch's own program may decline by returning false from use, and then a standard one draws
    // the batch.
    if (!batch.program || !batch.program->use(area)) standardProgram(list, batch).use(area);
    if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
    applyBlend(batch.blend);
    pointAttributesAt(batch.firstQuad);
    // With an index buffer bound, null means offset 0, which is right for every batch because the
    // attributes already start at its first quad. A batch of 3 quads draws 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * indicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
}

ShaderProgram& GlDevice::standardProgram(const DrawList& list, const DrawList::Batch& batch) const {
    if (!batch.texture) return *colorProgram_;
    const std::span quads = list.quadsOf(batch);
    // A single tinted vertex makes the whole batch use the multiplying program.
    return std::all_of(quads.begin(), quads.end(), isUntinted) ? *textureProgram_ : *tintedTextureProgram_;
}

Image GlDevice::readPixels(const RenderTarget& target) {
    Image image(target.pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL delivers the bottom row first, so the flip puts the top row first.
    image.flipVertically();
    // Blending can leave any alpha behind in the framebuffer, and without this the picture could
    // come out partly transparent.
    for (Color4& pixel : image.pixels()) pixel.a = opaque;
    return image;
}

}  // namespace dusk
