#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace dusk {

/// Parses JSON from outside, comments included. Answers nothing for text that does not parse, and never throws.
std::optional<Json::Value> parseJson(std::string_view text);

}  // namespace dusk
