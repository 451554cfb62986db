#pragma once

#include <map>

#include "assetpack/jobs/Content.h"
#include "assetpack/recipe/Call.h"
#include "assetpack/recipe/Script.h"

namespace dusk::pack {

/// "def NAME parameter other=default" with its body.
struct Definition {
    Call header;
    Line line;
};

/// Sets a definition's parameters (`declared`: its header's) in `scope`: arguments with a key by that key, the others
/// in order, the rest to their defaults. Throws when an argument fits no parameter or one without a default is left.
void bindArguments(const std::vector<Argument>& declared, const std::vector<Argument>& given, Scope& scope);

/// All recipe files of one kind in the content folder. Their definitions are shared, whichever file holds them.
class Recipes {
public:
    /// Throws a BuildError when a name is defined twice.
    Recipes(const Content& content, std::string_view extension);

    const Definition* find(const std::string& name) const;

    const std::map<std::string, Definition>& definitions() const { return definitions_; }

    /// Each file's statements, without the definitions, in the order of the file names.
    const std::vector<std::vector<Line>>& files() const { return files_; }

    /// Runs the files, whose statements each describe one asset as "NAME options | calls".
    using AssetHandler =
        std::function<void(const Call& head, const std::string& calls, const Line& line, Scope& scope)>;
    void forEachAsset(const AssetHandler& handle) const;

    /// Runs the calls of `text` (separated by '|') and of `body`. A call of a definition runs its body with the
    /// arguments bound; `handle` gets every other call.
    using CallHandler = std::function<void(const Call& call, const Scope& scope)>;
    void runCalls(std::string_view text, const std::vector<Line>& body, Scope& scope, const CallHandler& handle) const;

private:
    std::map<std::string, Definition> definitions_;
    std::vector<std::vector<Line>> files_;
};

}  // namespace dusk::pack
