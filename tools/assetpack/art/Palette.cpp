/*
 * Turns short colour words into channel values and SVG paints. `find` reads a word from the left,
 * a base colour and then one operator at a time, and `color` does the same but throws on failure.
 * `paint` writes a gradient's kind and stops into the id of the url it returns, and
 * `gradientsUsedBy` later rebuilds the definitions from those ids. The id format is therefore a
 * contract between the two, and no list of gradients has to pass between them.
 */
#include "assetpack/art/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "assetpack/recipe/Call.h"
#include "assetpack/recipe/Outline.h"
#include "assetpack/recipe/Scope.h"

namespace dusk::pack {
namespace {

// Shading towards a warm light and a violet dark keeps colours richer than white and black would.
constexpr Rgba lightest{1, 0.99, 0.95};
constexpr Rgba darkest{0.03, 0.015, 0.06};
constexpr std::string_view gradientUrl = "url(#paint_";

// Alpha stays that of `from`, so shading or mixing does not alter a colour's opacity.
Rgba mix(const Rgba& from, const Rgba& to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), from.a};
}

// Brightens the channels in proportion first, which keeps the hue, then mixes in some of
// `lightest`. For "+50" the channels grow by 1.35 and the mix takes 0.5^1.4, about 0.38. Black
// gains from the second step alone.
Rgba lighter(const Rgba& color, double share) {
    const auto raised = [&](double channel) { return std::min(1.0, channel * (1 + share * 0.7)); };
    return mix({raised(color.r), raised(color.g), raised(color.b), color.a}, lightest, std::pow(share, 1.4));
}

// Short forms are widened step by step: "f80" becomes "ff8800" and then "ff8800ff", which is
// opaque.
std::optional<Rgba> parseHex(std::string digits) {
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so the end pointer must be
    // compared to reject a word such as "12345g78".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int shift) { return ((bits >> shift) & 0xff) / 255.0; };
    return Rgba{channel(24), channel(16), channel(8), channel(0)};
}

// Cuts the text before the next operator off the front of `word`. The operator itself stays there
// for `find` to read, and without one the whole word is taken.
std::string_view takeTerm(std::string_view& word) {
    const std::string_view term = word.substr(0, word.find_first_of("+-/~"));
    word.remove_prefix(term.size());
    return term;
}

std::string gradientElement(const std::string& id) {
    static const std::map<char, std::pair<const char*, const char*>> kinds = {
        {'v', {"linear", R"(x2="0" y2="1")"}},
        {'h', {"linear", ""}},
        {'d', {"linear", R"(x1="0.15" x2="0.85" y2="1")"}},
        {'r', {"radial", ""}},
        {'b', {"radial", R"(cx="0.4" cy="0.36" r="0.68" fx="0.33" fy="0.27")"}}};
    const auto pieces = splitOutside(id, '_');  // "paint", the kind, then "rrggbbaa-offset" for each stop
    const auto [type, geometry] = kinds.at(pieces.at(1).front());
    std::string stops;
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        // The colour fills the first eight characters and the hyphen the ninth, so the offset
        // starts at index 9.
        stops += fmt::format(R"(<stop stop-color="#{}" offset="{}%"/>)", pieces[i].substr(0, 8), pieces[i].substr(9));
    }
    return fmt::format(R"(<{0}Gradient id="{1}" {2}>{3}</{0}Gradient>)", type, id, geometry, stops);
}

}  // namespace

std::string Rgba::hex() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

// The word is resolved before the name is stored, so a colour cannot refer to itself.
void Palette::define(const std::string& name, std::string_view word) {
    if (!colors_.emplace(name, color(word)).second) throw std::runtime_error("the colour " + name + " exists already");
}

std::optional<Rgba> Palette::takeBase(std::string_view& word) const {
    const std::string_view name = takeTerm(word);
    if (name.starts_with('#')) return parseHex(std::string(name.substr(1)));
    const auto found = colors_.find(name);
    return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Rgba> Palette::find(std::string_view word) const {
    std::optional<Rgba> color = takeBase(word);
    // Operators have no precedence: "red/50~blue" halves the opacity first, and the mix then keeps
    // that half.
    while (color && !word.empty()) {
        const char operation = word.front();
        word.remove_prefix(1);
        if (operation == '~') {
            const auto other = takeBase(word);
            if (!other) return std::nullopt;
            color = mix(*color, *other, 0.5);
            continue;
        }
        const auto percent = parseNumber(takeTerm(word));
        if (!percent) return std::nullopt;
        // Amounts above 100 count as 100, which keeps the interpolation from running past its
        // target.
        const double share = std::min(*percent / 100, 1.0);
        if (operation == '+') color = lighter(*color, share);
        if (operation == '-') color = mix(*color, darkest, share);
        if (operation == '/') color->a *= share;
    }
    return color;
}

Rgba Palette::color(std::string_view word) const {
    if (const auto found = find(word)) return *found;
    failUnknown("colour", word);
}

bool Palette::isGradient(std::string_view word) {
    return word.size() > 2 && word[1] == ':' && std::string_view("vhdrb").find(word[0]) != std::string_view::npos;
}

std::string Palette::paint(std::string_view word) const {
    if (word == "none" || word.starts_with("url(")) return std::string(word);
    if (!isGradient(word)) return "#" + color(word).hex();

    const auto stops = splitOutside(word.substr(2), ',');
    std::string url = std::string(gradientUrl) + word.front();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::size_t at = stops[i].find('@');
        // Three stops fall at 0, 50 and 100. The lower bound of 1 avoids dividing by zero for a
        // single stop, which lands at 0.
        const double evenOffset = 100.0 * i / std::max<std::size_t>(stops.size() - 1, 1);
        const double offset = at == std::string::npos ? evenOffset : Scope().number(stops[i].substr(at + 1));
        // "v:#f00,#00f" ends up as "url(#paint_v_ff0000ff-0_0000ffff-100)".
        url += fmt::format("_{}-{}", color(stops[i].substr(0, at)).hex(), std::lround(offset));
    }
    return url + ")";
}

std::string Palette::gradientsUsedBy(std::string_view svg) {
    // A set, because one gradient may be used by several elements but its id may be defined just
    // once in a document.
    std::set<std::string> ids;
    for (std::size_t at = 0; (at = svg.find(gradientUrl, at)) != std::string_view::npos;) {
        at = svg.find('#', at) + 1;
        ids.emplace(svg.substr(at, svg.find(')', at) - at));
    }
    std::string elements;
    for (const auto& id : ids) elements += gradientElement(id);
    return elements;
}

}  // namespace dusk::pack
