#include "assetpack/rigs/RigStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "assetpack/jobs/PlistText.h"
#include "assetpack/sheets/Gallery.h"

namespace dusk::pack {
namespace {

/// How far a puppet may reach from its feet, in its own units.
constexpr double sidewaysReach = 150;
constexpr double upwardReach = 180;

/// The game holds a frame's centre this far above the ground: a fixed lift plus 1.2 × the doubled table size.
double centreHeight(const Figure& figure) {
    return 10 + 1.2 * 2 * figure.size;
}

Drawing frameOf(const Figure& figure, const std::string& posedSvg) {
    Drawing frame;
    frame.width = 2 * std::ceil(sidewaysReach * figure.scale);
    frame.height = 2 * std::ceil(std::max(upwardReach * figure.scale - centreHeight(figure), 2 * centreHeight(figure)));
    frame.svg = fmt::format(R"svg(<g transform="translate({:g} {:g}) scale({:g})">{}</g>)svg", frame.width / 2,
                            frame.height / 2 + centreHeight(figure), figure.scale, posedSvg);
    return frame;
}

/// The figures that share a texture, by name. The jobs hold copies, because they run after the cast is gone.
using Figures = std::vector<std::pair<std::string, Figure>>;

/// Every different picture of a figure, and for each state which of them it shows, frame by frame.
struct Reel {
    std::vector<Picture> pictures;
    std::vector<std::vector<std::size_t>> states;
};

Reel shoot(const std::string& name, const Figure& figure) {
    Reel reel;
    std::map<std::string, std::size_t> pictureOfPose;
    for (const Puppet::State& state : figure.puppet.states()) {
        auto& frames = reel.states.emplace_back();
        for (int i = 0; i < state.pictures; ++i) {
            const auto [pose, isNew] =
                pictureOfPose.try_emplace(figure.puppet.svg(state, state.timeOf(i)), reel.pictures.size());
            if (isNew) reel.pictures.push_back({name + " " + state.name, figure.place, frameOf(figure, pose->first)});
            frames.insert(frames.end(), static_cast<std::size_t>(state.hold), pose->second);
        }
    }
    return reel;
}

/// The game plays the frames in the order of their names. `first` is where the figure's pictures begin in the atlas.
std::string animationPlist(const std::string& stem, const std::vector<std::size_t>& frames, const Atlas& atlas,
                           std::size_t first, const std::string& texture) {
    std::string entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Atlas::Entry entry = atlas.entries()[first + frames[i]];
        entry.name = fmt::format("{}_{:03}.png", stem, i);
        entries += Atlas::frameXml(entry);
    }
    return plist::document(plist::entry("image", plist::text(texture)) +
                           plist::entry("frames", plist::dictionary(entries)));
}

/// Packs the pictures of the figures into one texture, named `texture`, and answers it with their animations.
std::vector<std::string> makeFiles(const Figures& figures, const std::string& texture) {
    std::vector<Reel> reels;
    std::vector<Picture> pictures;
    for (const auto& [name, figure] : figures) {
        reels.push_back(shoot(name, figure));
        pictures.insert(pictures.end(), reels.back().pictures.begin(), reels.back().pictures.end());
    }
    const Atlas atlas(rasteriseAll(pictures));

    std::vector files{atlas.texture().encode(texture)};
    std::size_t first = 0;
    for (std::size_t f = 0; f < figures.size(); ++f) {
        const auto& [name, figure] = figures[f];
        for (std::size_t i = 0; i < reels[f].states.size(); ++i) {
            const std::string stem = name + "_" + figure.puppet.states()[i].name;
            files.push_back(animationPlist(stem, reels[f].states[i], atlas, first, texture));
        }
        first += reels[f].pictures.size();
    }
    return files;
}

/// One job for the figures that share the texture.
Job textureJob(const std::string& source, const std::string& texture, const Figures& figures) {
    Job job{source, {texture}, texture, [figures, texture] { return makeFiles(figures, texture); }};
    for (const auto& [name, figure] : figures) {
        job.inputs += "\n" + name + " " + figure.recipe;
        for (const Puppet::State& state : figure.puppet.states())
            job.outputs.push_back(name + "_" + state.name + ".plist");
    }
    return job;
}

}  // namespace

std::vector<Picture> castSamples(const Cast& cast) {
    const std::string_view shown[] = {"idle", "walk", "attack1", "cast_omni", "die"};
    constexpr double shrink = 0.6;
    std::vector<Picture> samples;
    for (const auto& [name, figure] : cast.figures()) {
        for (const Puppet::State& state : figure.puppet.states()) {
            if (std::ranges::find(shown, state.name) == std::end(shown)) continue;
            // The box holds most poses; a long weapon or a fallen body may reach beyond it.
            Drawing sample;
            sample.width = std::ceil(shrink * 150 * figure.scale);
            sample.height = std::ceil(shrink * 150 * figure.scale);
            sample.svg = fmt::format(R"svg(<g transform="translate({:g} {:g}) scale({:g})">{}</g>)svg",
                                     sample.width / 2, sample.height - 4, shrink * figure.scale,
                                     figure.puppet.svg(state, state.timeOf(state.pictures / 2)));
            samples.push_back({name + " " + state.name, figure.place, sample});
        }
    }
    return samples;
}

void planCast(const Cast& cast, Build& build) {
    for (const auto& [name, figure] : cast.figures()) {
        if (figure.page.empty()) build.add(textureJob(figure.place, name + ".webp", {{name, figure}}));
    }
    for (const auto& [page, contents] : cast.pages()) {
        if (contents.figures.empty()) continue;
        Figures figures;
        for (const std::string& name : contents.figures) figures.emplace_back(name, cast.figures().at(name));
        build.add(textureJob(contents.place, page + ".webp", figures));
    }
}

}  // namespace dusk::pack
