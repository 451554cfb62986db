#pragma once

#include <string>
#include <vector>

#include "assetpack/art/Bitmap.h"

namespace dusk::pack {

struct NamedBitmap {
    std::string name;
    Bitmap bitmap;
};

/// Pictures trimmed of their transparent borders and packed into one texture. Each keeps a copy of its outermost
/// pixels around it, so that scaled sprites and tiles do not pick up their neighbours.
class Atlas {
public:
    struct Entry {
        std::string name;
        PixelRect source;  ///< The untrimmed size, and where in it the kept part begins.
        PixelRect placed;  ///< The kept part in the texture.
    };

    static constexpr int largestSide = 4096;

    /// Throws std::runtime_error when they do not fit into the largest texture.
    explicit Atlas(const std::vector<NamedBitmap>& pictures);

    const Bitmap& texture() const { return texture_; }
    const std::vector<Entry>& entries() const { return entries_; }  ///< In the order given.

    /// The entry as a key and value of a sheet's "frames" dictionary.
    static std::string frameXml(const Entry& entry);

    /// The whole sheet file.
    std::string plist(const std::string& textureFileName) const;

private:
    int arrange(int width);

    std::vector<Entry> entries_;
    Bitmap texture_;
};

}  // namespace dusk::pack
