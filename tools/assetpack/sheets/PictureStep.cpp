/*
 * Turns a gallery into jobs, one for each sheet, loose picture and font. The gallery ends with
 * planPictures, so the jobs own their pictures, copied or moved.
 */
#include "assetpack/sheets/PictureStep.h"

#include "assetpack/sheets/BitmapFont.h"

namespace dusk::pack {
namespace {

void planLoosePicture(const Picture& picture, Build& build) {
    build.add({picture.place, {picture.name}, picture.drawing.fingerprint(), [picture] {
                   return std::vector{rasteriseAll({picture})[0].bitmap.encode(picture.name)};
               }});
}

}  // namespace

void planSheet(const std::string& name, std::vector<Picture> pictures, Build& build) {
    Job job{pictures.front().place, {name + ".plist", name + ".webp"}, {}, {}};
    for (const Picture& picture : pictures) {
        // The names count as inputs too, so a renamed picture changes them even if its drawing
        // stays the same.
        job.inputs += picture.name + " " + std::to_string(hashOf(picture.drawing.fingerprint())) + "\n";
    }
    // Moves the pictures away, so the inputs must be complete by now. The files come back in the
    // order of job.outputs.
    job.make = [texture = job.outputs[1], pictures = std::move(pictures)] {
        const Atlas atlas(rasteriseAll(pictures));
        return std::vector{atlas.plist(texture), atlas.texture().encode(texture)};
    };
    build.add(std::move(job));
}

void planPictures(const Studio& studio, Build& build) {
    Gallery gallery(studio);
    for (auto& [name, pictures] : gallery.sheets) planSheet(name, std::move(pictures), build);
    for (const Picture& picture : gallery.loosePictures) planLoosePicture(picture, build);
    for (const FontRecipe& font : gallery.fonts) planFont(font, build);
}

}  // namespace dusk::pack
