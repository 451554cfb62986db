#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace dusk {

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in main memory: premultiplied RGBA, top row first.
class Image {
public:
    /// The longest side of a picture that is decoded, and so of a texture.
    static constexpr int maxSide = 8192;

    Image() = default;
    explicit Image(PixelSize size, Color4 fill = {0, 0, 0, 0});

    /// The size that a PNG, WebP or JPEG file's header states; nothing for other bytes or a side beyond `maxSide`.
    static std::optional<PixelSize> peekSize(std::string_view fileBytes);
    /// Decodes a file with straight alpha; nothing when it is damaged.
    static std::optional<Image> decode(std::string_view fileBytes);

    /// False, with the reason logged, when the file cannot be written.
    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool empty() const { return pixels_.empty(); }
    bool isOpaque() const;

    Color4& at(int x, int row) { return pixels_[indexOf(x, row)]; }
    const Color4& at(int x, int row) const { return pixels_[indexOf(x, row)]; }
    std::span<Color4> pixels() { return pixels_; }
    std::span<const Color4> pixels() const { return pixels_; }

    void flipVertically();

private:
    size_t indexOf(int x, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(size_.width) + static_cast<size_t>(x);
    }

    PixelSize size_;
    std::vector<Color4> pixels_;
};

}  // namespace dusk
