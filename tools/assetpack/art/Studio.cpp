/*
 * Interprets recipe statements and builds a tree of drawings from them. The constructor first runs
 * the colour and variant declarations, because the cast and later painting rely on a filled
 * palette. `compose` then sets up a scope and calls `paint`, which adds shapes to the current
 * drawing or calls `addLayer` for a definition; that one paints the definition's body through
 * `paintBody`, and so back into `paint`. Sizes and parameters travel down this recursion in nested
 * scopes, while finished layers are moved up into their parents.
 */
#include "assetpack/art/Studio.h"

#include <algorithm>

#include "assetpack/art/Shapes.h"

namespace dusk::pack {
namespace {

/// A definition's header, sorted into its parameters and the options that it gives itself.
struct Signature {
    // Header words that are no layer options. One with an empty key has no default, and its value
    // is the parameter's name.
    std::vector<Argument> parameters;
    // Empty when the header has no bare size word.
    std::optional<Extent> units;
    std::vector<Finish> finishes;
};

Signature signatureOf(const Call& header, const Scope& scope, const Palette& palette) {
    static const Call emblem("emblem 100x100 bevel=3 outline=1.6 shadow=4");
    std::vector<Argument> words = header.arguments;
    // The word "emblem" stands for a set of options. They go to the front, so the header's other
    // words are read after them.
    if (std::erase_if(words, [](const Argument& word) { return word.value == "emblem" && word.key.empty(); })) {
        words.insert(words.begin(), emblem.arguments.begin(), emblem.arguments.end());
    }

    Signature signature;
    LayerOptions options(scope, palette);
    for (const Argument& word : words) {
        if (!options.take(word)) signature.parameters.push_back(word);
        if (word.key.empty() && LayerOptions::isSize(word.value)) signature.units = options.size();
    }
    signature.finishes = options.finishes();
    return signature;
}

/// Hands the call's options to `options` and answers the rest. Parameters without a default take the first bare
/// words, whatever those look like.
std::vector<Argument> sortArguments(const Call& call, const Signature& signature, LayerOptions& options) {
    // Counts the parameters that still need a bare word; those passed by name are left out. With
    // parameters a and b and a call that says "b=3", one bare word is reserved, for a.
    auto required = std::count_if(signature.parameters.begin(), signature.parameters.end(),
                                  [&](const Argument& p) { return p.key.empty() && call.option(p.value, "").empty(); });
    std::vector<Argument> arguments;
    for (const Argument& argument : call.arguments) {
        // The count drops at bare words and not at named ones, thanks to the short circuit. A
        // reserved word does not reach `options.take`, which might otherwise claim it as a size.
        const bool isRequired = argument.key.empty() && required-- > 0;
        if (isRequired || !options.take(argument)) arguments.push_back(argument);
    }
    return arguments;
}

// Formulas and the "box" figure read these two names, so they must be set before anything is
// painted in the scope.
void setBox(Scope& scope, double width, double height) {
    scope.set("w", width);
    scope.set("h", height);
}

}  // namespace

Studio::Studio(const Content& content) : recipes_(content, ".art"), captions_(content) {
    std::vector<Line> declarations;
    // Declarations are gathered from the recipe files into one script, so a colour may build on
    // one from an earlier file.
    for (const auto& file : recipes_.files()) {
        std::copy_if(file.begin(), file.end(), std::back_inserter(declarations),
                     [](const Line& line) { return isDeclaration(line.text); });
    }
    Scope scope;
    runScript(declarations, scope, [&](const std::string& text, const Line&, Scope&) { declare(Call(text)); });
    // Assigned here and not in the initialiser list, since the palette is still empty at that
    // point.
    cast_ = Cast(content, palette_);
}

bool Studio::isDeclaration(std::string_view text) {
    return text.starts_with("color ") || text.starts_with("variant ");
}

void Studio::declare(const Call& call) {
    if (call.name == "color") {
        // Arguments are defined in order: in "color red=#f00 wine=red-40" the second can use the
        // first.
        for (const Argument& argument : call.arguments) palette_.define(argument.key, argument.value);
        return;
    }
    // The first argument is the variant's name; what remains are the options that `vary` applies.
    Call options = call;
    options.arguments.erase(options.arguments.begin());
    if (!variants_.emplace(call.arguments[0].value, options).second)
        throw std::runtime_error("the variant exists already");
}

Drawing Studio::compose(const std::string& name, Extent size, std::string_view layers, const std::vector<Line>& body,
                        const Scope& outer) const {
    Scope scope(&outer);
    scope.seed(name);
    setBox(scope, size.width, size.height);
    // These are fallbacks for when the outer scope has no value, whereas the box above replaces
    // any outer w and h.
    if (!scope.find("edge")) scope.set("edge", 2);
    if (!scope.find("lang")) scope.set("lang", "en");

    Drawing picture;
    picture.width = size.width;
    picture.height = size.height;
    paint(picture, std::string(layers), body, scope);
    return picture;
}

Drawing Studio::vary(Drawing picture, const std::string& variant) const {
    const auto found = variants_.find(variant);
    if (found == variants_.end()) failUnknown("variant", variant);
    // This scope has no outer one, so a variant's options see the picture's size but no variables
    // of the recipe that made it.
    Scope scope;
    setBox(scope, picture.width, picture.height);
    LayerOptions options(scope, palette_);
    for (const Argument& argument : found->second.arguments) {
        if (!options.take(argument)) failUnknown("option", argument.key + argument.value);
    }
    Drawing varied = options.makeLayer(Extent{picture.width, picture.height});
    // The picture becomes the single child of a layer of equal size, so the options act on it as a
    // whole.
    varied.add(std::move(picture));
    return varied;
}

void Studio::paintBody(Drawing& target, const std::vector<Line>& body, Scope& scope) const {
    runScript(body, scope, [&](const std::string& text, const Line& line, Scope& lineScope) {
        paint(target, text, line.body, lineScope);
    });
}

void Studio::paint(Drawing& target, const std::string& text, const std::vector<Line>& body, Scope& scope) const {
    // Checked before the split, so a '|' inside hand-written SVG does not cut it apart.
    if (text.starts_with('<')) {
        target.addSvg(withPaints(text, palette_));
        return paintBody(target, body, scope);
    }
    const auto pieces = splitOutside(text, '|');
    for (const std::string& piece : pieces) {
        const Call call(piece);
        if (isShape(call)) {
            target.addSvg(shapeSvg(call, scope, palette_));
        } else if (call.name == "letters") {
            // A drawing holds one lettering, so a later "letters" on the same target replaces the
            // earlier one.
            target.lettering = letteringOf(scope);
        } else if (call.name == "puppet") {
            target.addSvg(cast_.portrait(call, scope));
        } else if (call.name == "seed") {
            // The whole piece is the seed, so "seed 7" and "seed 8" start different sequences.
            scope.seed(piece);
        } else if (&piece == &pieces.back() && isContainer(call)) {
            // The last piece receives the statements below when it is a container, and returning
            // keeps them from being painted a second time. Otherwise they are painted onto the
            // target itself. Addresses are compared because two pieces may have the same text.
            return addLayer(target, call, body, scope);
        } else {
            addLayer(target, call, {}, scope);
        }
    }
    paintBody(target, body, scope);
}

/// A definition that draws nothing itself holds the statements below its call.
bool Studio::isContainer(const Call& call) const {
    const Definition* definition = recipes_.find(call.name);
    return definition && definition->line.body.empty();
}

void Studio::addLayer(Drawing& parent, const Call& call, const std::vector<Line>& body, const Scope& scope) const {
    const Definition* definition = recipes_.find(call.name);
    if (!definition) failUnknown("layer", call.name);
    // The header and the call's options are evaluated in the caller's scope, where w and h
    // describe the parent. The layer's own scope can be made once `makeLayer` has settled its
    // size.
    const Signature signature = signatureOf(definition->header, scope, palette_);
    LayerOptions options(scope, palette_);
    const auto arguments = sortArguments(call, signature, options);
    Drawing layer = options.makeLayer(signature.units, signature.finishes);

    Scope own(&scope);
    setBox(own, layer.width, layer.height);
    bindArguments(signature.parameters, arguments, own);
    paintBody(layer, isContainer(call) ? body : definition->line.body, own);
    options.addTo(parent, std::move(layer));
}

Lettering Studio::letteringOf(const Scope& scope) const {
    static const std::map<std::string, double> alignments = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    if (!alignments.contains(scope.get("align"))) failUnknown("alignment", scope.get("align"));

    std::string words = scope.get("words");
    if (words.starts_with("g_")) words = captions_.text(words, scope.get("lang"));
    // Turns a written backslash and n into a line break. It runs after the caption lookup, so
    // captions may contain them too.
    for (std::size_t at = 0; (at = words.find("\\n", at)) != std::string::npos;) words.replace(at, 2, "\n");

    const std::string& color = scope.get("color");
    // A plain "gold" becomes "v:gold+60,gold,gold-25": light at the top, the colour itself halfway
    // and darker at the bottom.
    const std::string fill = Palette::isGradient(color) ? color : "v:" + color + "+60," + color + "," + color + "-25";
    return {.words = words,
            .font = scope.get("font"),
            .language = scope.get("lang"),
            .size = scope.number("px"),
            .align = alignments.at(scope.get("align")),
            .fill = palette_.paint(fill),
            .edge = palette_.paint(scope.get("ink")),
            .edgeWidth = scope.number("edge")};
}

}  // namespace dusk::pack
