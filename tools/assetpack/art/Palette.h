#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dusk::pack {

/// A colour with straight alpha, each channel from 0 to 1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// "rrggbbaa"
    std::string hex() const;
};

/// The named colours, and the words that make colours and gradients from them.
/// A colour is a name or "#rrggbb" followed by any of "+30" (lighter), "-30" (darker), "/50" (opacity), "~blue" (mix).
class Palette {
public:
    /// Throws when the name is taken.
    void define(const std::string& name, std::string_view color);

    std::optional<Rgba> find(std::string_view word) const;
    Rgba color(std::string_view word) const;  ///< Throws when the word is no colour.

    /// The SVG paint for a colour or for a gradient "KIND:colour,colour@offset,...". The kinds are v (downwards),
    /// h (rightwards), d (diagonal), r (from the centre) and b (ball, lit from the upper left).
    /// A gradient's id spells out its stops, so any piece of SVG can be drawn alone after `gradientsUsedBy`.
    std::string paint(std::string_view word) const;
    static bool isGradient(std::string_view word);
    static std::string gradientsUsedBy(std::string_view svg);

private:
    std::optional<Rgba> takeBase(std::string_view& word) const;

    std::map<std::string, Rgba, std::less<>> colors_;
};

}  // namespace dusk::pack
