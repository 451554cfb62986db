/*
 * Runs the recipe scripts and gathers the pictures and fonts they ask for as composed drawings;
 * rasteriseAll later turns such pictures into bitmaps. The statements of a file share
 * currentSheet_: a sheet line sets it, a loose line clears it, and so does the start of each file,
 * so that no sheet carries over into the next. Pictures and their variants all pass through store,
 * which refuses a name that its list already holds.
 */
#include "assetpack/sheets/Gallery.h"

#include <algorithm>

#include "assetpack/art/Rasteriser.h"
#include "assetpack/jobs/BuildError.h"
#include "assetpack/jobs/Parallel.h"

namespace dusk::pack {
namespace {

// A side that is not a number becomes 0 and fails the same check as one that is too small.
Extent parseSize(const std::string& word) {
    const auto sides = splitOutside(word, 'x');
    const Extent size{parseNumber(sides.front()).value_or(0), parseNumber(sides.back()).value_or(0)};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Atlas::largestSide) {
        failUnknown("picture size", word);
    }
    return size;
}

}  // namespace

std::vector<NamedBitmap> rasteriseAll(const std::vector<Picture>& pictures) {
    // Sized beforehand, so that each parallel call writes to its own slot and the results keep the
    // order of the pictures.
    std::vector<NamedBitmap> bitmaps(pictures.size());
    parallelFor(pictures.size(), [&](std::size_t i) {
        try {
            bitmaps[i] = {pictures[i].name, rasterise(pictures[i].drawing)};
        } catch (const std::exception& error) {
            // Adds the statement and the picture's name, which the caught error need not know.
            throw BuildError(pictures[i].place, pictures[i].name + ": " + error.what());
        }
    });
    return bitmaps;
}

Gallery::Gallery(const Studio& studio) : studio_(studio) {
    for (const auto& file : studio.recipes().files()) {
        currentSheet_.clear();
        Scope fileScope;
        runScript(file, fileScope, [&](const std::string& text, const Line& line, Scope& scope) {
            if (text == "loose") return currentSheet_.clear();
            if (text.starts_with("font ")) return addFont(text, line, scope);
            if (text.starts_with("sheet ")) {
                currentSheet_ = trimmed(std::string_view(text).substr(text.find(' ')));
            } else if (!Studio::isDeclaration(text)) {
                // Whatever is no declaration and none of the words above counts as a picture, so a
                // mistyped statement usually ends in addPicture's complaint about the form.
                addPicture(text, line, scope);
            }
        });
    }
}

/// "NAME SIZE layer | layer +variant +variant:otherSheet +loose"
void Gallery::addPicture(const std::string& text, const Line& line, const Scope& scope) {
    const auto words = splitOutside(text, ' ');
    if (words.size() < 2 || !LayerOptions::isSize(words[1]))
        throw std::runtime_error("expected \"NAME WIDTHxHEIGHT layers\"");
    // A name without a dot becomes a PNG. The variants below rely on the dot, since their suffix
    // goes in before it.
    const std::string name = words[0].find('.') == std::string::npos ? words[0] + ".png" : words[0];
    std::string layers;
    std::vector<std::string> variants;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        // Variants may stand anywhere after the size; the other words are joined again as layers.
        if (word->starts_with('+')) {
            variants.push_back(word->substr(1));
        } else {
            layers += *word + " ";
        }
    }

    const Drawing drawing = studio_.compose(name, parseSize(words[1]), layers, line.body, scope);
    store(currentSheet_, {name, line.place, drawing});
    for (const std::string& request : variants) {
        const std::size_t colon = request.find(':');
        const std::string variant = request.substr(0, colon);
        const std::string sheet = colon == std::string::npos ? currentSheet_ : request.substr(colon + 1);
        // For "ok.png", "+grey:menu" stores "ok_grey.png" in the sheet "menu", "+:menu" stores the
        // unchanged picture there, and "+loose" stores it among the loose ones as well.
        if (variant == "loose" || variant.empty()) {
            store(variant.empty() ? sheet : "", {name, line.place, drawing});
        } else {
            const std::string variedName = std::string(name).insert(name.rfind('.'), "_" + variant);
            store(sheet, {variedName, line.place, studio_.vary(drawing, variant)});
        }
    }
}

/// "font NAME text EXTRA options": the style is that of the text layer.
void Gallery::addFont(const std::string& text, const Line& line, const Scope& scope) {
    const std::string name = Call(text).arguments.at(0).value;
    // The search starts behind the word "font", or a name such as "on" would be found inside it.
    const std::string layer = text.substr(text.find(name, 4) + name.size());
    const Drawing sample = studio_.compose(name, {100, 100}, layer, {}, scope);
    if (sample.children.empty() || !sample.children[0].lettering) throw std::runtime_error("a font needs a text layer");
    // The words of the text layer serve as the extra characters. Apart from its lettering, the
    // sample is dropped.
    fonts.push_back({name, line.place, sample.children[0].lettering->words, *sample.children[0].lettering});
}

// Names must differ within one sheet or among the loose pictures, but two sheets may share one. A
// sheet comes into being with its first picture, so none is empty when planSheet takes the front
// one.
void Gallery::store(const std::string& sheet, Picture picture) {
    auto& pictures = sheet.empty() ? loosePictures : sheets[sheet];
    const auto twin = std::find_if(pictures.begin(), pictures.end(), [&](auto& p) { return p.name == picture.name; });
    if (twin != pictures.end()) throw std::runtime_error(picture.name + " is also drawn at " + twin->place);
    pictures.push_back(std::move(picture));
}

}  // namespace dusk::pack
