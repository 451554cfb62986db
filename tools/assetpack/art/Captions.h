#pragma once

#include <map>
#include <string>

#include "assetpack/jobs/Content.h"

namespace dusk::pack {

/// The texts of content/text, for lettering in pictures. Columns are found by the language codes in the header row.
class Captions {
public:
    explicit Captions(const Content& content);

    /// Throws std::runtime_error when there is no such text.
    const std::string& text(const std::string& id, const std::string& language) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> texts_;
};

}  // namespace dusk::pack
