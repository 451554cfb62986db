/*
 * Attaches a blank texture to a GL framebuffer object and deletes that object along with its
 * owner.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GlContext.h"

namespace dusk {

Framebuffer::Framebuffer(PixelSize size) : texture_(Texture::blank(size)) {
    glGenFramebuffers(1, &glName_);
    // The new framebuffer is still bound when the constructor returns, so later drawing has to
    // bind its own target.
    glBindFramebuffer(GL_FRAMEBUFFER, glName_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("cannot render into a texture of {} x {}", size.width, size.height);
    }
}

Framebuffer::~Framebuffer() {
    // During process exit the context may be gone before this object is, and then there is nothing
    // left to delete.
    if (GlContext::exists()) glDeleteFramebuffers(1, &glName_);
}

}  // namespace dusk
