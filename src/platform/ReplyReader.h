#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace dusk {

/// Reads the members of a JSON reply from a server. An absent or null member gives the fallback. One of the wrong
/// type does too, but spoils the whole reply: read everything, then ask `isValid`.
class ReplyReader {
public:
    explicit ReplyReader(std::string_view text);

    /// Whether the text parsed as an object and everything read so far had its type.
    bool isValid() const { return valid_; }
    const Json::Value& root() const { return root_; }

    std::string text(const Json::Value& object, const std::string& key, const std::string& fallback);
    int number(const Json::Value& object, const std::string& key, int fallback);
    /// These two fall back on null, which reads as empty.
    const Json::Value& object(const Json::Value& object, const std::string& key);
    const Json::Value& array(const Json::Value& object, const std::string& key);

private:
    const Json::Value& member(const Json::Value& object, const std::string& key, bool (Json::Value::*hasType)() const);

    Json::Value root_;
    bool valid_;
};

}  // namespace dusk
