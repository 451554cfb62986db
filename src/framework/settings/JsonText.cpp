#include "framework/settings/JsonText.h"

#include <json/reader.h>

#include <memory>

namespace dusk {

std::optional<Json::Value> parseJson(std::string_view text) {
    if (text.empty()) return std::nullopt;

    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // The reader throws on text that nests too deeply.
    }
    return std::nullopt;
}

}  // namespace dusk
