/*
 * Executes the statements of an outline. runScript takes them in order, works out loops, tests and
 * assignments itself, and passes each other statement to the handler after expanding it. Bodies
 * run through runScript again, and a handler may call it too, as runCalls does for definitions.
 * Each loop turn has a new scope, while a test's body shares the scope around it, so a `let` there
 * stays in force afterwards.
 */
#include "assetpack/recipe/Script.h"

#include "assetpack/jobs/BuildError.h"
#include "assetpack/recipe/Call.h"

namespace dusk::pack {
namespace {

constexpr int deepestNesting = 60;

std::string unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

/// The items of a loop, with every range "1..5" written out.
std::vector<std::string> loopItems(const std::string& list, const Scope& scope) {
    std::vector<std::string> items;
    for (const std::string& word : splitOutside(scope.expand(list), ' ')) {
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos || word.find('"') != std::string::npos) {
            items.push_back(word);
            continue;
        }
        const double last = scope.number(word.substr(dots + 2));
        // Steps by 1 up to the end: "0.5..2" gives 0.5 and 1.5, and "3..1" gives nothing.
        for (double i = scope.number(word.substr(0, dots)); i <= last; ++i) items.push_back(numberText(i));
    }
    return items;
}

void runLoop(const Line& line, const Scope& scope, const StatementHandler& handle) {
    const std::size_t in = line.text.find(" in ");
    if (in == std::string::npos) throw std::runtime_error("expected \"for NAME in ITEMS\"");
    const auto names = splitOutside(line.text.substr(3, in - 3), ',');

    double index = 0;
    for (const std::string& item : loopItems(line.text.substr(in + 4), scope)) {
        // A single name takes the item whole, commas included; with the names "a,b" the item "1,2"
        // sets a=1 and b=2.
        const auto values = names.size() == 1 ? std::vector{item} : splitOutside(item, ',');
        if (values.size() != names.size()) throw std::runtime_error("\"" + item + "\" does not fit the loop's names");
        Scope turn(&scope);
        turn.set("index", index++);
        for (std::size_t i = 0; i < names.size(); ++i) turn.set(names[i], unquoted(values[i]));
        runScript(line.body, turn, handle);
    }
}

void runLet(const Line& line, Scope& scope) {
    for (const Argument& argument : Call(line.text).arguments) {
        if (argument.key.empty()) throw std::runtime_error("expected \"let NAME=VALUE\", without spaces");
        const std::string value = scope.expand(argument.value);
        // Set at once, so later assignments on the line can use it.
        scope.set(argument.key, argument.isQuoted ? value : scope.evaluate(value));
    }
}

// Counts the runScript calls now open on this thread; the destructor takes one off on an exception
// too.
struct NestingGuard {
    static inline thread_local int depth = 0;
    NestingGuard() { ++depth; }
    ~NestingGuard() { --depth; }
};

}  // namespace

void runScript(const std::vector<Line>& lines, Scope& scope, const StatementHandler& handle) {
    const NestingGuard guard;
    if (NestingGuard::depth > deepestNesting) throw std::runtime_error("a definition uses itself");

    // Starts true so that an `else` without an `if` before it does nothing.
    bool lastTestHeld = true;
    for (const Line& line : lines) {
        try {
            if (line.text.starts_with("for ")) {
                runLoop(line, scope, handle);
            } else if (line.text.starts_with("if ")) {
                lastTestHeld = isTrue(scope.evaluate(scope.expand(line.text.substr(3))));
                if (lastTestHeld) runScript(line.body, scope, handle);
            } else if (line.text == "else") {
                if (!lastTestHeld) runScript(line.body, scope, handle);
            } else if (line.text.starts_with("let ")) {
                runLet(line, scope);
            } else {
                handle(scope.expand(line.text), line, scope);
            }
        } catch (const std::exception& error) {
            // An error that already begins with this place goes on as it is; others get the place
            // in front, which builds up the chain of callers.
            if (std::string_view(error.what()).starts_with(line.place + ":")) throw;
            throw BuildError(line.place, error.what());
        }
    }
}

}  // namespace dusk::pack
