/*
 * Translates the short shape statements into single SVG elements and resolves palette words in
 * hand-written SVG. `shapeSvg` checks the call, lets `figure` produce the element's name and
 * geometry without brackets, and adds fill and stroke around that text. Numbers of the named
 * figures go through the scope, so they may depend on its variables, whereas path data is copied
 * as written.
 */
#include "assetpack/art/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace dusk::pack {
namespace {

// The inner maximum matters when an inset exceeds half the box: the sides turn negative, and
// `std::clamp` requires its upper bound not to lie below its lower one.
std::string rectangle(double x, double y, double width, double height, double radius) {
    return fmt::format(R"(rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}")", x, y, width, height,
                       std::clamp(radius, 0.0, std::max(0.0, std::min(width, height) / 2)));
}

// Corners alternate between the two radii, starting at the top because y grows downwards. Five
// points give ten corners, 36 degrees apart.
std::string star(double x, double y, double outer, double inner, double points) {
    std::string corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double angle = std::numbers::pi * i / points;
        corners += fmt::format("{:.2f},{:.2f} ", x + radius * std::sin(angle), y - radius * std::cos(angle));
    }
    return "polygon points=\"" + corners + "\"";
}

/// The element's name and geometry.
std::string figure(std::span<const Argument> words, const Scope& scope) {
    const std::string& kind = words.front().value;
    const auto numberOr = [&](std::size_t i, double fallback) {
        return i < words.size() ? scope.number(words[i].value) : fallback;
    };
    const auto number = [&](std::size_t i) {
        if (i >= words.size()) throw std::runtime_error("too few numbers for " + kind);
        return scope.number(words[i].value);
    };

    if (kind == "rect") return rectangle(number(1), number(2), number(3), number(4), numberOr(5, 0));
    if (kind == "star") return star(number(1), number(2), number(3), number(4), number(5));
    if (kind == "box") {
        const double inset = numberOr(1, 0);
        return rectangle(inset, inset, scope.number("w") - 2 * inset, scope.number("h") - 2 * inset, numberOr(2, 0));
    }
    if (kind == "circle") {
        const double radius = number(3);
        return fmt::format(R"(ellipse cx="{:g}" cy="{:g}" rx="{:g}" ry="{:g}")", number(1), number(2), radius,
                           numberOr(4, radius));
    }
    // Anything that is no named figure is tried as path data, so a misspelt kind is reported here
    // too. The data must open with an absolute M, and the allowed characters leave out the quote
    // that would end the attribute as well as exponents such as "1e3".
    std::string data;
    for (const Argument& word : words) data += word.value + " ";
    if (!data.starts_with('M') || data.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789.,- ") != std::string::npos) {
        failUnknown("figure", data);
    }
    return R"(path fill-rule="evenodd" d=")" + data + "\"";
}

}  // namespace

bool isShape(const Call& call) {
    return call.name == "shape" || call.name == "flat" || call.name == "line";
}

std::string shapeSvg(const Call& call, const Scope& scope, const Palette& palette) {
    const std::size_t figureStart = call.name == "line" ? 2 : 1;
    // Besides reporting the mistake, this guarantees `figure` at least one word, whose first it
    // reads unchecked.
    if (call.arguments.size() <= figureStart) throw std::runtime_error(call.name + " needs a paint and a figure");
    for (const Argument& argument : call.arguments) {
        if (!argument.key.empty()) throw std::runtime_error(call.name + " takes no options: put it in a group");
    }
    const std::string& paint = call.arguments[0].value;
    const std::string element = figure(std::span(call.arguments).subspan(figureStart), scope);

    if (call.name == "flat") return fmt::format(R"(<{} fill="{}"/>)", element, palette.paint(paint));
    if (call.name == "line") {
        return fmt::format(R"(<{} fill="none" stroke="{}" stroke-width="{:g}"/>)", element, palette.paint(paint),
                           scope.number(call.arguments[1].value));
    }
    // A plain "red" becomes "d:red+40,red@45,red-45", with stops at 0, 45 and 100, and an edge of
    // "red-80". The suffixes are appended to the whole word, so "red/50" keeps its half opacity in
    // the fill and the edge. A gradient cannot take a suffix and gets a fixed dark edge.
    const bool isShaded = Palette::isGradient(paint);
    return fmt::format(R"(<{} fill="{}" stroke="{}" stroke-width="{:g}"/>)", element,
                       palette.paint(isShaded ? paint : fmt::format("d:{0}+40,{0}@45,{0}-45", paint)),
                       palette.paint(isShaded ? "#140c1a" : paint + "-80"), scope.number("edge"));
}

std::string withPaints(std::string svg, const Palette& palette) {
    // The leading space and the quote belong to the search text, so "stroke-width" is not mistaken
    // for "stroke".
    for (const std::string_view attribute : {" fill=\"", " stroke=\"", " stop-color=\""}) {
        for (std::size_t at = 0; (at = svg.find(attribute, at)) != std::string::npos;) {
            at += attribute.size();
            const std::size_t length = svg.find('"', at) - at;
            // The length may change here, but `at` stands before the replaced value and stays
            // valid. The next search starts from the new paint.
            svg.replace(at, length, palette.paint(svg.substr(at, length)));
        }
    }
    return svg;
}

}  // namespace dusk::pack
