/*
 * Poses a cut-out figure and writes it as SVG. Bones, pieces, clips and states are added first;
 * the names they refer to are checked on adding, so what is referred to must come first. For a
 * picture, pose sums the moves of a state's clips into offsets for each bone and chains the joints
 * from the root outwards, and svg wraps each visible piece in its joint's matrix.
 */
#include "assetpack/rigs/Puppet.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace dusk::pack {

// Four pictures lie at 0, 1/3, 2/3 and 1, or in a loop at 0, 1/4, 1/2 and 3/4. A single one lies
// at 0.
double Puppet::State::timeOf(int picture) const {
    // A loop's last picture stops one step short of its first.
    return static_cast<double>(picture) / std::max(loops ? pictures : pictures - 1, 1);
}

void Puppet::addBone(Bone bone) {
    // pose relies on parents coming before their children.
    if (!bones_.empty()) boneIndex(bone.parent);
    bones_.push_back(std::move(bone));
}

void Puppet::addPiece(const std::string& bone, std::string svg) {
    pieces_.push_back({boneIndex(bone), std::move(svg)});
}

void Puppet::addMove(const std::string& clip, const std::string& target, Track track) {
    static const std::map<std::string, Channel> channels = {{"x", x},       {"y", y},           {"turn", turn},
                                                            {"grow", grow}, {"squash", squash}, {"show", show}};
    const std::size_t dot = target.find('.');
    const auto channel = channels.find(target.substr(dot + 1));
    if (channel == channels.end()) failUnknown("channel", target);
    clips_[clip].push_back({boneIndex(target.substr(0, dot)), channel->second, std::move(track)});
}

void Puppet::addState(State state) {
    for (const std::string& clip : state.clips) {
        if (!clips_.contains(clip)) failUnknown("clip", clip);
    }
    // A later state of the same name replaces the earlier one and moves to the end.
    std::erase_if(states_, [&](const State& earlier) { return earlier.name == state.name; });
    states_.push_back(std::move(state));
}

const Puppet::State& Puppet::state(const std::string& name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) failUnknown("state", name);
    return *found;
}

std::size_t Puppet::boneIndex(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) failUnknown("bone", name);
    return static_cast<std::size_t>(found - bones_.begin());
}

std::vector<Puppet::Joint> Puppet::pose(const State& state, double time) const {
    std::vector<Offsets> offsets(bones_.size());
    for (const std::string& clip : state.clips) {
        for (const Move& move : clips_.at(clip)) offsets[move.bone][move.channel] += move.track.valueAt(time);
    }

    std::vector<Joint> joints;
    for (const Bone& bone : bones_) {
        // One joint is added for each bone, so the count is this bone's index.
        const Offsets& offset = offsets[joints.size()];
        const bool isRoot = joints.empty();
        Joint joint = isRoot ? Joint() : joints[boneIndex(bone.parent)];
        // Takes back the turns since the root: on an arm turned by 30, a level bone with turn 10
        // rotates by -20 and ends at 10.
        const double degrees = offset[turn] - (bone.isLevel ? joint.degreesFromRoot : 0);
        const double scale = 1 + offset[grow];

        // Cairo applies the latest step to a point first: scale, then turn about the joint, then
        // move into place on the parent.
        cairo_matrix_translate(&joint.toFigure, bone.x + offset[x], bone.y + offset[y]);
        cairo_matrix_rotate(&joint.toFigure, degrees * std::numbers::pi / 180);
        cairo_matrix_scale(&joint.toFigure, scale, scale * (1 - offset[squash]));
        if (!isRoot) joint.degreesFromRoot += degrees;
        // Multiplies the parent's opacity, so hiding a bone hides its children.
        joint.opacity *= std::clamp((bone.isHidden ? 0 : 1) + offset[show], 0.0, 1.0);
        joints.push_back(joint);
    }
    return joints;
}

std::string Puppet::svg(const State& state, double time, const std::string& originBone) const {
    const std::vector<Joint> joints = pose(state, time);
    // Only x0 and y0 are used, so the figure is shifted but not turned.
    const cairo_matrix_t origin = originBone.empty() ? Joint().toFigure : joints[boneIndex(originBone)].toFigure;

    std::string elements;
    for (const Piece& piece : pieces_) {
        const Joint& joint = joints[piece.bone];
        const cairo_matrix_t& m = joint.toFigure;
        // A determinant of 0 means that the piece is squeezed flat, as with grow at -1.
        if (joint.opacity == 0 || m.xx * m.yy == m.xy * m.yx) continue;
        elements += fmt::format(
            R"svg(<g transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})" opacity="{:.2f}">{}</g>)svg", m.xx,
            m.yx, m.xy, m.yy, m.x0 - origin.x0, m.y0 - origin.y0, joint.opacity, piece.svg);
    }
    return elements;
}

}  // namespace dusk::pack
