#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetpack/art/Palette.h"
#include "assetpack/jobs/Content.h"
#include "assetpack/recipe/Scope.h"
#include "assetpack/rigs/Puppet.h"

namespace dusk::pack {

/// One battle object's looks.
struct Figure {
    std::string place;   ///< The statement that describes it.
    std::string recipe;  ///< Everything that went into it, as text.
    double size = 0;     ///< The object table's size, from which the game works out where the feet are.
    double scale = 1;
    std::string page;  ///< The shared texture page that its frames go on, or empty for a texture of its own.
    Puppet puppet;
};

/// A texture that the frames of several figures share, so that a crowd of them draws from one texture.
struct Page {
    std::string place;                 ///< The statement that opens it first.
    std::vector<std::string> figures;  ///< In the order of the files.
};

/// The figures of the ".rig" files, put together from the parts in the SVG files under "cast".
/// Throws a BuildError at the first fault. docs/art.md describes the statements.
class Cast {
public:
    Cast() = default;
    Cast(const Content& content, const Palette& palette);

    const std::map<std::string, Figure>& figures() const { return figures_; }
    const std::map<std::string, Page>& pages() const { return pages_; }

    /// The SVG for the picture statement "puppet FIGURE STATE TIME [BONE]", at the rig's own size: the feet stand on
    /// the lower edge of the scope's box, or else the bone's joint lies at the box's centre.
    std::string portrait(const Call& call, const Scope& scope) const;

private:
    std::map<std::string, Figure> figures_;
    std::map<std::string, Page> pages_;
};

}  // namespace dusk::pack
