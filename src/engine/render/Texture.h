#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"

namespace dusk {

enum class PixelFormat { rgba8888, rgba4444 };

/// A picture for the renderer: premultiplied, smoothly filtered, clamped at its edges.
/// It keeps its source in main memory only until it is first needed by GL, so a run that never rasterises neither
/// decodes pictures nor needs a context. A file that turns out damaged then is logged and draws as nothing.
class Texture : public Ref {
public:
    static RefPtr<Texture> fromImage(Image image, PixelFormat format = PixelFormat::rgba8888);
    /// From the bytes of a picture file; null, with an error logged, when they are not one.
    static RefPtr<Texture> fromFileBytes(std::string name, std::string bytes, PixelFormat format);
    /// With undefined content, to be rendered into.
    static RefPtr<Texture> blank(PixelSize size);

    Texture(PixelSize size, PixelFormat format);
    ~Texture() override;

    /// The file it came from; empty for a generated texture.
    const std::string& getName() const { return name_; }
    PixelSize getPixelSize() const { return size_; }
    Size getSize() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }
    PixelFormat getPixelFormat() const { return format_; }
    /// Whether every pixel is known to be solid, so that it can be drawn without blending.
    bool isOpaque() const { return opaque_; }
    /// The texture coordinates of a rectangle of pixels, counted from the top left corner.
    TexRect texRectOf(const Rect& pixels) const;

    size_t byteSize() const;
    /// The sum of `byteSize` over all textures that exist.
    static size_t totalBytes();

    /// GL's name for the texture, which is uploaded now if it has not been. Needs the GL context.
    unsigned glName();

private:
    void decodeFile();
    void upload();

    std::string name_;
    PixelSize size_;
    PixelFormat format_;
    bool opaque_ = false;
    std::string fileBytes_;
    Image image_;
    unsigned glName_ = 0;
};

}  // namespace dusk
