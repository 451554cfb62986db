#pragma once

#include "engine/render/Texture.h"

namespace dusk {

/// A texture that can be rasterised into. Its first row is the bottom one. Needs the GL context.
class Framebuffer {
public:
    explicit Framebuffer(PixelSize size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    unsigned glName() const { return glName_; }
    Texture& texture() const { return *texture_; }
    PixelSize size() const { return texture_->getPixelSize(); }

private:
    RefPtr<Texture> texture_;
    unsigned glName_ = 0;
};

}  // namespace dusk
