/*
 * Builds battle figures from rig recipes and SVG parts, and renders one as a picture. The
 * constructor reads the parts, then goes through the recipe statements: a "page" statement sets
 * the page for the figures after it in that file, and any other statement describes a figure. Its
 * calls go through Recipes::runCalls to an Assembler, which fills the figure's puppet and writes
 * down in `recipe` what went in. Order matters: materials come before the parts they colour,
 * parents before their bones, and moves before the states that use their clip.
 */
#include "assetpack/rigs/Cast.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assetpack/jobs/BuildError.h"
#include "assetpack/recipe/Recipes.h"

namespace dusk::pack {
namespace {

using Parts = std::map<std::string, std::string>;

// The index counts keyed arguments and flags too, so a statement's fixed words must come first.
const std::string& word(const Call& call, std::size_t index) {
    if (index >= call.arguments.size()) throw std::runtime_error("too few words for " + call.name);
    return call.arguments[index].value;
}

/// A part is a group with an id that begins a line.
Parts readParts(const Content& content) {
    // The line break in front means that an indented group inside a part starts no part of its
    // own.
    constexpr std::string_view opening = "\n<g id=\"";
    constexpr std::string_view closing = "</g>";
    Parts parts;
    for (const std::string& file : content.list(".svg", "cast")) {
        const std::string svg = content.read(file);
        for (std::size_t start = svg.find(opening); start != std::string::npos;) {
            const std::size_t idStart = start + opening.size();
            const std::size_t idEnd = svg.find('"', idStart);
            const std::size_t next = svg.find(opening, idStart);
            // The last closing tag before the next part, or in the file for its last part, so that
            // nested groups stay inside.
            const std::size_t end = svg.rfind(closing, next);
            // A tag before idEnd lies ahead of this part's content. An id without its closing
            // quote also fails here, as idEnd is then npos.
            if (end == std::string::npos || end < idEnd) throw BuildError(file, "a part is not closed");

            const std::string id = svg.substr(idStart, idEnd - idStart);
            // Leaves out the id and keeps the other attributes, so a part drawn twice in a picture
            // does not repeat its id.
            const std::string group = "<g" + svg.substr(idEnd + 1, end + closing.size() - idEnd - 1);
            if (!parts.emplace(id, group).second) throw BuildError(file, "the part " + id + " exists already");
            start = next;
        }
    }
    return parts;
}

/// Carries out the statements of one figure.
class Assembler {
public:
    Assembler(Figure& figure, const Parts& parts, const Palette& palette)
        : figure_(figure), parts_(parts), palette_(palette) {}

    void run(const Call& call, const Scope& scope) {
        static const std::map<std::string, void (Assembler::*)(const Call&, const Scope&)> statements = {
            {"material", &Assembler::material}, {"bone", &Assembler::bone}, {"draw", &Assembler::draw},
            {"clip", &Assembler::clip},         {"move", &Assembler::move}, {"state", &Assembler::state}};
        const auto statement = statements.find(call.name);
        if (statement == statements.end()) failUnknown("statement", call.name);

        // Words without a key are written with a bare equals sign: "clip walk" adds "clip =walk".
        figure_.recipe += "\n" + call.name;
        for (const Argument& argument : call.arguments) figure_.recipe += " " + argument.key + "=" + argument.value;
        (this->*statement->second)(call, scope);
    }

private:
    /// "material NAME PAINT"
    void material(const Call& call, const Scope&) { materials_.set(word(call, 0), palette_.paint(word(call, 1))); }

    /// "bone NAME PARENT X Y [level] [hidden]"
    void bone(const Call& call, const Scope& scope) {
        figure_.puppet.addBone({.name = word(call, 0),
                                .parent = word(call, 1),
                                .x = scope.number(word(call, 2)),
                                .y = scope.number(word(call, 3)),
                                .isLevel = call.hasFlag("level"),
                                .isHidden = call.hasFlag("hidden")});
    }

    /// "draw BONE PART"; a part whose name begins with "none" is left out.
    void draw(const Call& call, const Scope& scope) {
        const std::string& name = word(call, 1);
        // Comes before the lookups, so neither the part nor the bone has to exist.
        if (name.starts_with("none")) return;
        const auto part = parts_.find(name);
        if (part == parts_.end()) failUnknown("part", name);

        // The part's "$NAME" texts become paints here, so a later `material` affects only later
        // draws. The material "ink" must be set before the first part is drawn. "edge" is read
        // from the calling scope, where a definition may have set its own.
        const std::string svg = fmt::format(R"(<g stroke="{}" stroke-width="{:g}">{}</g>)", materials_.get("ink"),
                                            scope.number("edge"), materials_.expand(part->second));
        figure_.recipe += svg;
        figure_.puppet.addPiece(word(call, 0), svg);
    }

    /// "clip NAME": the moves that follow belong to it.
    void clip(const Call& call, const Scope&) { clip_ = word(call, 0); }

    /// "move BONE.CHANNEL KEYS..."
    void move(const Call& call, const Scope&) {
        const std::string& target = word(call, 0);
        // word() has thrown by now if there are no arguments, so subspan(1) stays in range.
        figure_.puppet.addMove(clip_, target, Track(std::span(call.arguments).subspan(1)));
    }

    /// "state NAME CLIPS... pictures=N hold=N [loop]"
    void state(const Call& call, const Scope& scope) {
        Puppet::State state{.name = word(call, 0),
                            .pictures = static_cast<int>(scope.number(call.option("pictures", "1"))),
                            .hold = static_cast<int>(scope.number(call.option("hold", "1"))),
                            .loops = call.hasFlag("loop")};
        // The casts cut off fractions, so 0.5 becomes 0 and fails here.
        if (state.pictures < 1 || state.hold < 1) throw std::runtime_error("a state needs a picture");
        for (const Argument& argument : std::span(call.arguments).subspan(1)) {
            // Options have keys and "loop" is the flag, which leaves the clips.
            if (argument.key.empty() && argument.value != "loop") state.clips.push_back(argument.value);
        }
        figure_.puppet.addState(std::move(state));
    }

    Figure& figure_;
    const Parts& parts_;
    const Palette& palette_;
    // Has no parent, so parts see materials only, not the recipe's variables.
    Scope materials_;
    std::string clip_;
};

/// The page that a "page [NAME]" statement opens; empty where it names none, so that figures again get their own.
std::string pageNamedBy(const Call& head, const std::string& calls) {
    const bool isNamed = head.arguments.size() == 1 && head.arguments[0].key.empty();
    if ((!head.arguments.empty() && !isNamed) || calls.find('|') != std::string::npos)
        throw std::runtime_error("expected \"page [NAME]\"");
    return isNamed ? head.arguments[0].value : "";
}

/// Takes the figure's size and scale from the statement; its edge width goes to the scope, for the parts to draw with.
void readOptions(const Call& head, Scope& scope, Figure& figure) {
    constexpr const char* defaultSize = "14";
    constexpr const char* defaultScale = "1";
    constexpr const char* defaultEdge = "1.7";
    figure.size = scope.number(head.option("size", defaultSize));
    figure.scale = scope.number(head.option("scale", defaultScale));
    // Assigns, so it must run before the Assembler appends. The edge is not written here; it gets
    // in with the SVG of each drawn part.
    figure.recipe = fmt::format("{} {}", figure.size, figure.scale);
    scope.set("edge", head.option("edge", defaultEdge));
}

}  // namespace

Cast::Cast(const Content& content, const Palette& palette) {
    const Parts parts = readParts(content);
    const Recipes recipes(content, ".rig");
    std::string page;  // Where the figures of the file go, from its last "page" statement.
    std::string file;
    recipes.forEachAsset([&](const Call& head, const std::string& calls, const Line& line, Scope& scope) {
        // Cuts at the last colon, as only the line number follows it. A page does not carry over
        // into the next file.
        if (const std::string fileOfLine = line.place.substr(0, line.place.rfind(':')); fileOfLine != file) {
            file = fileOfLine;
            page.clear();
        }
        if (head.name == "page") {
            page = pageNamedBy(head, calls);
            // Keeps an existing page, so several statements and files can add to one.
            if (!page.empty()) pages_.try_emplace(page, Page{line.place, {}});
            return;
        }
        const auto [entry, isNew] = figures_.try_emplace(head.name);
        if (!isNew) throw std::runtime_error(head.name + " is also described at " + entry->second.place);

        Figure& figure = entry->second;
        figure.place = line.place;
        figure.page = page;
        if (!page.empty()) pages_.at(page).figures.push_back(head.name);
        readOptions(head, scope, figure);

        // Each figure gets its own, so materials and the current clip do not carry over.
        Assembler assembler(figure, parts, palette);
        recipes.runCalls(calls, line.body, scope,
                         [&](const Call& call, const Scope& inner) { assembler.run(call, inner); });
    });
}

std::string Cast::portrait(const Call& call, const Scope& scope) const {
    const auto found = figures_.find(word(call, 0));
    if (found == figures_.end()) failUnknown("figure", word(call, 0));

    const Puppet& puppet = found->second.puppet;
    const std::string bone = call.arguments.size() > 3 ? word(call, 3) : "";
    // In a box of 40 by 60 the feet go to (20, 60) and a named bone to (20, 30).
    return fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", scope.number("w/2"),
                       scope.number(bone.empty() ? "h" : "h/2"),
                       puppet.svg(puppet.state(word(call, 1)), scope.number(word(call, 2)), bone));
}

}  // namespace dusk::pack
