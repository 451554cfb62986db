/*
 * Turns recipe files into calls for a handler. Loading splits each file into shared definitions
 * and its other statements. Running hands those to runScript, which fills in variables and works
 * out loops and tests. forEachAsset cuts each resulting statement at its first '|' into a head and
 * calls, and its handler can pass the calls on to runCalls, which recurses through definitions
 * until only calls without one are left.
 */
#include "assetpack/recipe/Recipes.h"

#include <algorithm>

#include "assetpack/jobs/BuildError.h"

namespace dusk::pack {

void bindArguments(const std::vector<Argument>& declared, const std::vector<Argument>& given, Scope& scope) {
    const auto nameOf = [](const Argument& parameter) {
        return parameter.key.empty() ? parameter.value : parameter.key;
    };
    // Points into `given`; null means still free. Keyed arguments go first so that the others fill
    // only the gaps: with "a b=2" declared, "b=5 1" gives a=1 and b=5.
    std::vector<const std::string*> values(declared.size());
    for (const Argument& argument : given) {
        if (argument.key.empty()) continue;
        const auto found = std::find_if(declared.begin(), declared.end(),
                                        [&](const Argument& parameter) { return nameOf(parameter) == argument.key; });
        if (found == declared.end()) failUnknown("parameter", argument.key);
        values[found - declared.begin()] = &argument.value;
    }
    for (const Argument& argument : given) {
        if (!argument.key.empty()) continue;
        const auto free = std::find(values.begin(), values.end(), nullptr);
        if (free == values.end()) failUnknown("argument", argument.value);
        *free = &argument.value;
    }
    for (std::size_t i = 0; i < declared.size(); ++i) {
        const std::string name = nameOf(declared[i]);
        if (!values[i] && declared[i].key.empty()) throw std::runtime_error("\"" + name + "\" is not given");
        // Defaults are expanded only here, in order, so one may use an earlier parameter: "w h=$w"
        // called with 3 sets h to 3.
        scope.set(name, values[i] ? *values[i] : scope.expand(declared[i].value));
    }
}

Recipes::Recipes(const Content& content, std::string_view extension) {
    for (const std::string& fileName : content.list(extension)) {
        auto& statements = files_.emplace_back();
        for (Line& line : parseOutline(fileName, content.read(fileName))) {
            if (!line.text.starts_with("def ")) {
                statements.push_back(std::move(line));
                continue;
            }
            const Call header(line.text.substr(4));
            // Copies `line`, so its place is still there for the error.
            const auto [entry, isNew] = definitions_.try_emplace(header.name, Definition{header, line});
            if (!isNew) throw BuildError(line.place, header.name + " is also defined at " + entry->second.line.place);
        }
    }
}

const Definition* Recipes::find(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : &found->second;
}

void Recipes::forEachAsset(const AssetHandler& handle) const {
    for (const auto& file : files_) {
        Scope fileScope;
        runScript(file, fileScope, [&](const std::string& text, const Line& line, Scope& outer) {
            // Without a '|' the head takes the whole text and the calls are empty.
            const std::size_t bar = std::min(text.find('|'), text.size());
            const Call head(text.substr(0, bar));
            Scope scope(&outer);
            // Seeding by name keeps the numbers drawn in this scope the same when other assets are
            // added or moved.
            scope.seed(head.name);
            handle(head, text.substr(bar), line, scope);
        });
    }
}

void Recipes::runCalls(std::string_view text, const std::vector<Line>& body, Scope& scope,
                       const CallHandler& handle) const {
    for (const std::string& piece : splitOutside(text, '|')) {
        const Call call(piece);
        const Definition* definition = find(call.name);
        if (!definition) {
            handle(call, scope);
            continue;
        }
        // The caller's scope is the parent, so a definition's body also sees the caller's
        // variables.
        Scope inner(&scope);
        bindArguments(definition->header.arguments, call.arguments, inner);
        runCalls("", definition->line.body, inner, handle);
    }
    runScript(body, scope, [&](const std::string& statement, const Line& line, Scope& lineScope) {
        runCalls(statement, line.body, lineScope, handle);
    });
}

}  // namespace dusk::pack
