#pragma once

#include "assetpack/art/Captions.h"
#include "assetpack/art/LayerOptions.h"
#include "assetpack/recipe/Recipes.h"
#include "assetpack/rigs/Cast.h"

namespace dusk::pack {

/// Turns layer statements into drawings, with the definitions, colours and variants of all ".art" files.
/// Faults throw; those inside a recipe's body name its file and line.
class Studio {
public:
    explicit Studio(const Content& content);

    const Recipes& recipes() const { return recipes_; }
    const Palette& palette() const { return palette_; }
    const Cast& cast() const { return cast_; }

    /// Whether the statement is a `color` or `variant`, which the studio has read already.
    static bool isDeclaration(std::string_view text);

    /// A picture from `layers` (separated by '|') and then `body`. Its random numbers follow from `name`.
    Drawing compose(const std::string& name, Extent size, std::string_view layers, const std::vector<Line>& body,
                    const Scope& scope) const;

    /// The picture with the options of a declared variant applied to the whole of it.
    Drawing vary(Drawing picture, const std::string& variant) const;

private:
    void declare(const Call& call);
    void paint(Drawing& target, const std::string& text, const std::vector<Line>& body, Scope& scope) const;
    void paintBody(Drawing& target, const std::vector<Line>& body, Scope& scope) const;
    void addLayer(Drawing& parent, const Call& call, const std::vector<Line>& body, const Scope& scope) const;
    bool isContainer(const Call& call) const;
    Lettering letteringOf(const Scope& scope) const;

    Recipes recipes_;
    Captions captions_;
    Palette palette_;
    Cast cast_;
    std::map<std::string, Call> variants_;
};

}  // namespace dusk::pack
