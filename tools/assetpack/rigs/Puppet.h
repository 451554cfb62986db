#pragma once

#include <cairo.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "assetpack/rigs/Track.h"

namespace dusk::pack {

/// A cut-out figure: bones, the SVG pieces pinned to them, and clips that move the bones.
/// Its feet are at the origin, y runs down, and it faces right. Unknown names throw std::runtime_error.
class Puppet {
public:
    /// One animation that the game asks for: the sum of some clips.
    struct State {
        std::string name;
        std::vector<std::string> clips;
        int pictures = 1;
        int hold = 1;  ///< How many frames each picture is shown for.
        bool loops = false;

        double timeOf(int picture) const;
    };

    /// A level bone turns with the root only, so that a weapon's angle does not depend on the arm that holds it.
    /// A hidden one shows as far as a clip raises its opacity. The first bone is the root and has no parent.
    struct Bone {
        std::string name;
        std::string parent;
        double x = 0;
        double y = 0;
        bool isLevel = false;
        bool isHidden = false;
    };

    void addBone(Bone bone);
    /// Pieces are drawn in the order in which they are added.
    void addPiece(const std::string& bone, std::string svg);
    /// `target` is "BONE.CHANNEL": x, y, turn (degrees clockwise), grow, squash (height only) or show; all add up from
    /// 0.
    void addMove(const std::string& clip, const std::string& target, Track track);
    void addState(State state);

    const std::vector<State>& states() const { return states_; }
    const State& state(const std::string& name) const;

    /// The posed figure as SVG elements. With `originBone`, it is shifted so that this joint lies at the origin.
    std::string svg(const State& state, double time, const std::string& originBone = "") const;

private:
    enum Channel { x, y, turn, grow, squash, show, channelCount };
    using Offsets = std::array<double, channelCount>;

    struct Move {
        std::size_t bone;
        Channel channel;
        Track track;
    };
    struct Piece {
        std::size_t bone;
        std::string svg;
    };
    struct Joint {
        cairo_matrix_t toFigure{1, 0, 0, 1, 0, 0};
        double degreesFromRoot = 0;
        double opacity = 1;
    };

    std::size_t boneIndex(const std::string& name) const;
    std::vector<Joint> pose(const State& state, double time) const;

    std::vector<Bone> bones_;
    std::vector<Piece> pieces_;
    std::map<std::string, std::vector<Move>> clips_;
    std::vector<State> states_;
};

}  // namespace dusk::pack
