/*
 * Learns a picture's size from the first bytes of its file, decodes the file through SDL_image
 * into premultiplied pixels, and writes pixels out as PNG. Decoding starts with the same header
 * check that callers can make alone, so an unknown format or an oversized picture is refused
 * before SDL unpacks it. The header readers index without checking bounds themselves and rely on
 * `statedSize` having tested the length first.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Quad.h"

namespace dusk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int bytesPerPixel = sizeof(Color4);
// Pixel rows are handed to SDL straight from the vector when saving, so a padded `Color4` would
// shear the picture.
static_assert(bytesPerPixel == 4);

int bigEndian16(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

// Reads the four bytes from `at`, which must all exist. `bitCount` must stay below 32, as a shift
// by the full width is undefined.
int littleEndianBits(std::string_view bytes, size_t at, int firstBit, int bitCount) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return static_cast<int>(word >> firstBit & ((1u << bitCount) - 1));
}

PixelSize pngSize(std::string_view bytes) {
    // Each side takes four bytes. A nonzero upper half means at least 65536, far beyond `maxSide`,
    // so the lower halves are enough for the rest.
    if (bigEndian16(bytes, 16) != 0 || bigEndian16(bytes, 20) != 0) return {};
    return {bigEndian16(bytes, 18), bigEndian16(bytes, 22)};
}

PixelSize webpSize(std::string_view bytes) {
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8 ") return {littleEndianBits(bytes, 26, 0, 14), littleEndianBits(bytes, 26, 16, 14)};
    if (chunk == "VP8L") return {littleEndianBits(bytes, 21, 0, 14) + 1, littleEndianBits(bytes, 21, 14, 14) + 1};
    // These two forms store the side less one: 99 means 100 pixels. The height occupies bytes 27
    // to 29, and reading from 26 with a shift of 8 keeps the four-byte read inside the 30 bytes
    // that are guaranteed.
    if (chunk == "VP8X") return {littleEndianBits(bytes, 24, 0, 24) + 1, littleEndianBits(bytes, 26, 8, 24) + 1};
    return {};
}

/// Walks the segments to the baseline, extended or progressive frame header.
PixelSize jpegSize(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker: with length 16 at offset 2,
    // the next marker is at 20. Even a length of zero advances by two, so the walk ends.
    for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + static_cast<size_t>(bigEndian16(bytes, at + 2))) {
        const int marker = bigEndian16(bytes, at);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) return {bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5)};
    }
    return {};
}

PixelSize statedSize(std::string_view bytes) {
    constexpr size_t longestHeader = 30;
    if (bytes.size() < longestHeader) return {};
    if (bytes.starts_with("\x89PNG")) return pngSize(bytes);
    if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return webpSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return {};
}

}  // namespace

Image::Image(PixelSize size, Color4 fill)
    : size_(size), pixels_(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), fill) {}

std::optional<PixelSize> Image::peekSize(std::string_view fileBytes) {
    const PixelSize size = statedSize(fileBytes);
    // The lower bound also catches the zero size that stands for an unrecognised header.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > maxSide) return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view fileBytes) {
    if (!peekSize(fileBytes)) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // SDL_TRUE makes the loader close `source`, whether or not it succeeds.
    Surface surface(IMG_Load_RW(source, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before `reset` frees the old surface. If it fails, the pointer
        // becomes null and the check below catches it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image({surface->w, surface->h});
    for (int row = 0; row < image.height(); ++row) {
        // Rows are found by pitch, since SDL may pad them beyond four bytes a pixel.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
        for (Color4& pixel : std::span(&image.at(0, row), static_cast<size_t>(image.width()))) {
            pixel = premultiplied({from[0], from[1], from[2]}, from[3]);
            from += bytesPerPixel;
        }
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    // SDL wants a writable pointer but only reads through it here.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels_.data()), width(), height(), 32,
                                                             width() * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("cannot write {}: {}", path, SDL_GetError());
    return false;
}

bool Image::isOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](Color4 pixel) { return pixel.a == opaque; });
}

void Image::flipVertically() {
    // With an odd height the middle row stays: of 5 rows, 0 and 4 swap, 1 and 3 swap, and 2 is
    // left.
    for (int row = 0; row < height() / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + width(), &at(0, height() - 1 - row));
    }
}

}  // namespace dusk
