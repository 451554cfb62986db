#pragma once

#include <map>

#include "assetpack/art/Studio.h"
#include "assetpack/sheets/Atlas.h"

namespace dusk::pack {

struct Picture {
    std::string name;
    std::string place;  ///< The statement that asks for it.
    Drawing drawing;
};

/// Rasterises the pictures in parallel. Throws a BuildError that names the statement of one that fails.
std::vector<NamedBitmap> rasteriseAll(const std::vector<Picture>& pictures);

/// A bitmap font of the printable ASCII characters and the `extra` ones.
struct FontRecipe {
    std::string name;
    std::string place;
    std::string extra;
    Lettering style;
};

/// Everything that the ".art" files ask for, composed but not yet drawn. Throws a BuildError at the first fault.
class Gallery {
public:
    explicit Gallery(const Studio& studio);

    std::map<std::string, std::vector<Picture>> sheets;
    std::vector<Picture> loosePictures;
    std::vector<FontRecipe> fonts;

private:
    void addPicture(const std::string& text, const Line& line, const Scope& scope);
    void addFont(const std::string& text, const Line& line, const Scope& scope);
    void store(const std::string& sheet, Picture picture);

    const Studio& studio_;
    std::string currentSheet_;  ///< Empty while pictures are loose.
};

}  // namespace dusk::pack
