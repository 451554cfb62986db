/*
 * Gathers a layer's arguments and turns them into a placed Drawing. Each successful take() changes
 * the collected state, makeLayer() reads it to build the transform and the list of finishes, and
 * addTo() adds the filled layer along with any mirror images. Lengths refer to the parent's box.
 * The order of arguments matters: sizes replace one another, insets and scales build on what came
 * before, and finishes are applied in the order taken.
 */
#include "assetpack/art/LayerOptions.h"

#include <algorithm>
#include <numbers>

#include "assetpack/recipe/Outline.h"

namespace dusk::pack {
namespace {

// The starting amount and colour of each finish, copied and then overridden by the values given in
// an argument.
const std::map<std::string, Finish> defaultFinishes = {{"outline", {Finish::Kind::outline, 2, {0.05, 0.03, 0.08}}},
                                                       {"shadow", {Finish::Kind::shadow, 4, {0, 0, 0, 0.7}}},
                                                       {"glow", {Finish::Kind::glow, 8, {1, 0.8, 0.35}}},
                                                       {"rim", {Finish::Kind::rim, 8, {0, 0, 0, 0.7}}},
                                                       {"bevel", {Finish::Kind::bevel, 3, {}}},
                                                       {"blur", {Finish::Kind::blur, 4, {}}},
                                                       {"grain", {Finish::Kind::grain, 0.2, {}}},
                                                       {"grey", {Finish::Kind::grey, 1, {}}},
                                                       {"tint", {Finish::Kind::tint, 1, {1, 1, 1}}},
                                                       {"bright", {Finish::Kind::bright, 1.25, {}}}};

const std::map<std::string, cairo_operator_t> blends = {{"inside", CAIRO_OPERATOR_ATOP},
                                                        {"behind", CAIRO_OPERATOR_DEST_OVER},
                                                        {"cut", CAIRO_OPERATOR_DEST_OUT},
                                                        {"mask", CAIRO_OPERATOR_DEST_IN},
                                                        {"add", CAIRO_OPERATOR_ADD}};

Drawing mirrored(Drawing layer, const cairo_matrix_t& mirror) {
    // Cairo applies the first factor first, so the mirror acts on the placed layer, in the
    // parent's coordinates. The layer came by value, leaving the caller's original alone.
    cairo_matrix_multiply(&layer.toParent, &layer.toParent, &mirror);
    return layer;
}

}  // namespace

// The scope and palette are held by reference and must outlive this object. `parent_` must stay
// declared before `size_` and `centre_`, which are initialised from it.
LayerOptions::LayerOptions(const Scope& scope, const Palette& palette)
    : scope_(scope),
      palette_(palette),
      parent_{scope.number("w"), scope.number("h")},
      size_(parent_),
      centre_{parent_.width / 2, parent_.height / 2} {}

bool LayerOptions::isSize(std::string_view word) {
    // The word must begin with a digit, which keeps expressions that start with a variable, such
    // as "w/2", from passing as sizes.
    return word.find_first_of("0123456789") == 0 && word.find_first_not_of("0123456789.x%") == std::string_view::npos;
}

/// One or two lengths; each is an expression or a percentage of the parent's side.
Extent LayerOptions::pair(std::string text, char separator) const {
    const auto lengths = splitOutside(text, separator);
    if (lengths.empty() || lengths.size() > 2) throw std::runtime_error("\"" + text + "\" is not one or two lengths");
    const auto length = [&](const std::string& word, double whole) {
        return word.ends_with('%') ? scope_.number(word.substr(0, word.size() - 1)) * whole / 100 : scope_.number(word);
    };
    // A single length is both front and back, so it serves for both sides, but a percentage is
    // taken of each side separately: "50%" in a box of 200 by 100 gives 100 by 50.
    return {length(lengths.front(), parent_.width), length(lengths.back(), parent_.height)};
}

bool LayerOptions::take(const Argument& argument) {
    const auto& [key, value, isQuoted] = argument;
    // Quoted text is never an option, even when it spells one, and is left to the caller.
    if (isQuoted) return false;
    if (key.empty()) return takeFlag(value) || takeFinish(value, "");

    if (key == "size") {
        // An expression may itself contain an x, so x separates only plain sizes and any other
        // value is split at the comma.
        size_ = pair(value, isSize(value) ? 'x' : ',');
    } else if (key == "inset") {
        const Extent inset = pair(value, ',');
        // Taken off both sides of the size so far: an inset of 10 turns 100 by 60 into 80 by 40. A
        // later size replaces the result.
        size_ = {size_.width - 2 * inset.width, size_.height - 2 * inset.height};
    } else if (key == "scale") {
        const Extent factor = pair(value, ',');
        // Multiplying keeps the negative sign that an earlier "flip" left here.
        scale_ = {scale_.width * factor.width, scale_.height * factor.height};
    } else if (key == "rot") {
        degrees_ = scope_.number(value);
    } else if (key == "opacity") {
        opacity_ = scope_.number(value);
    } else {
        return takeFinish(key, value);
    }
    return true;
}

bool LayerOptions::takeFlag(const std::string& word) {
    if (word.starts_with('@') || word.starts_with('^')) {
        centre_ = pair(word.substr(1), ',');
        // After `^` the height is measured from the bottom: 20 in a parent 100 high puts the
        // centre at y = 80.
        if (word.front() == '^') centre_.height = parent_.height - centre_.height;
    } else if (isSize(word)) {
        size_ = pair(word, 'x');
    } else if (blends.contains(word)) {
        blend_ = blends.at(word);
    } else if (word == "flip" || word == "flipy") {
        (word == "flip" ? scale_.width : scale_.height) *= -1;
    } else if (word == "mirror" || word == "corners") {
        mirrorsAcross_ = true;
        // The later of "mirror" and "corners" decides, since "mirror" resets this.
        mirrorsDown_ = word == "corners";
    } else if (word == "stretch" || word == "plain") {
        (word == "plain" ? isPlain_ : isStretched_) = true;
    } else {
        return false;
    }
    return true;
}

bool LayerOptions::takeFinish(const std::string& name, const std::string& values) {
    const auto found = defaultFinishes.find(name);
    if (found == defaultFinishes.end()) return false;
    // Appending lets the same finish be used twice on one layer.
    Finish& finish = finishes_.emplace_back(found->second);
    for (const std::string& value : splitOutside(values, ',')) {
        // Amount and colour may come in either order. A palette name takes precedence over a
        // variable of the same name.
        if (const auto color = palette_.find(value)) {
            finish.color = *color;
        } else {
            finish.amount = scope_.number(value);
        }
    }
    return true;
}

Drawing LayerOptions::makeLayer(std::optional<Extent> units, const std::vector<Finish>& ownFinishes) const {
    // Insets can bring the size to zero or below, so this is checked only once all arguments are
    // in.
    if (size_.width <= 0 || size_.height <= 0) throw std::runtime_error("a layer has no size");
    Drawing layer;
    layer.width = units.value_or(size_).width;
    layer.height = units.value_or(size_).height;
    layer.opacity = opacity_;
    layer.blend = blend_;

    Extent fit{size_.width / layer.width, size_.height / layer.height};
    // The smaller ratio fits the whole layer inside without distortion: units of 100 by 100 in a
    // size of 200 by 50 are scaled by 0.5 and drawn 50 by 50, centred.
    const double evenFit = std::min(fit.width, fit.height);
    if (!isStretched_) fit = {evenFit, evenFit};
    // Each cairo call is applied before those already in the matrix, so points go through these
    // lines from the bottom up: the layer's middle moves to the origin, is scaled and rotated
    // there, and then lands on the centre. Another order would turn or flip the layer about a
    // corner.
    cairo_matrix_init_translate(&layer.toParent, centre_.width, centre_.height);
    cairo_matrix_rotate(&layer.toParent, degrees_ * std::numbers::pi / 180);
    cairo_matrix_scale(&layer.toParent, fit.width * scale_.width, fit.height * scale_.height);
    cairo_matrix_translate(&layer.toParent, -layer.width / 2, -layer.height / 2);

    if (!isPlain_) layer.finishes = ownFinishes;
    // The layer's own radii are in its units and become the parent's here: at a fit of 0.5, a
    // radius of 4 becomes 2. Strengths have no unit and stay. The finishes taken as arguments are
    // already in the parent's units, so they join only afterwards.
    for (Finish& finish : layer.finishes) finish.amount *= finish.hasRadius() ? evenFit : 1;
    layer.finishes.insert(layer.finishes.end(), finishes_.begin(), finishes_.end());
    return layer;
}

void LayerOptions::addTo(Drawing& parent, Drawing layer) const {
    // Maps x to the parent's width minus x: in a parent 200 wide, a centre at 10 is mirrored to
    // 190.
    if (mirrorsAcross_) parent.add(mirrored(layer, {-1, 0, 0, 1, parent_.width, 0}));
    if (mirrorsDown_) {
        parent.add(mirrored(layer, {1, 0, 0, -1, 0, parent_.height}));
        parent.add(mirrored(layer, {-1, 0, 0, -1, parent_.width, parent_.height}));
    }
    // The original goes last, so it lies over its mirror images where they overlap, and it may be
    // moved from because the copies are already made.
    parent.add(std::move(layer));
}

}  // namespace dusk::pack
