#pragma once

#include "assetpack/art/Drawing.h"
#include "assetpack/recipe/Call.h"
#include "assetpack/recipe/Scope.h"

namespace dusk::pack {

struct Extent {
    double width = 0;
    double height = 0;
};

/// The arguments that every layer understands: where it goes in its parent's box and how it is finished.
class LayerOptions {
public:
    /// `scope` is the parent's, with its box in the variables w and h. The layer fills that box until told otherwise.
    LayerOptions(const Scope& scope, const Palette& palette);

    /// Takes the argument if it is an option. Throws when its value is malformed.
    bool take(const Argument& argument);

    /// Whether the word is a size without a key: "48", "60%", "120x40", "100%x40".
    static bool isSize(std::string_view word);

    /// An empty layer, placed. With `units` it has those as its box, scaled to fit; else its units are its parent's.
    /// `ownFinishes` are measured in the layer's units and come before those that were taken.
    Drawing makeLayer(std::optional<Extent> units, const std::vector<Finish>& ownFinishes = {}) const;

    /// Adds the layer to its parent, with the mirror images that were asked for.
    void addTo(Drawing& parent, Drawing layer) const;

    Extent size() const { return size_; }
    const std::vector<Finish>& finishes() const { return finishes_; }

private:
    bool takeFlag(const std::string& word);
    bool takeFinish(const std::string& name, const std::string& values);
    Extent pair(std::string text, char separator) const;

    const Scope& scope_;
    const Palette& palette_;
    Extent parent_;
    Extent size_;
    Extent centre_;
    Extent scale_{1, 1};
    double degrees_ = 0;
    double opacity_ = 1;
    cairo_operator_t blend_ = CAIRO_OPERATOR_OVER;
    std::vector<Finish> finishes_;
    bool isStretched_ = false;
    bool isPlain_ = false;
    bool mirrorsAcross_ = false;
    bool mirrorsDown_ = false;
};

}  // namespace dusk::pack
