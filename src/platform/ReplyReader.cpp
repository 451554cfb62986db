/*
 * Parses a reply once and then looks up members by key and expected type. The four typed readers
 * share one check, which hands back the value itself or the null value. A wrong type clears the
 * valid flag for good, so a single bad member condemns the whole reply.
 */
#include "platform/ReplyReader.h"

#include "framework/settings/JsonText.h"

namespace dusk {

// Text that does not parse leaves a null root, whose members all read as absent. The root must be
// built before the flag, which is taken from it.
ReplyReader::ReplyReader(std::string_view text)
    : root_(parseJson(text).value_or(Json::nullValue)), valid_(root_.isObject()) {}

std::string ReplyReader::text(const Json::Value& object, const std::string& key, const std::string& fallback) {
    const Json::Value& value = member(object, key, &Json::Value::isString);
    return value.isNull() ? fallback : value.asString();
}

int ReplyReader::number(const Json::Value& object, const std::string& key, int fallback) {
    const Json::Value& value = member(object, key, &Json::Value::isInt);
    return value.isNull() ? fallback : value.asInt();
}

const Json::Value& ReplyReader::object(const Json::Value& object, const std::string& key) {
    return member(object, key, &Json::Value::isObject);
}

const Json::Value& ReplyReader::array(const Json::Value& object, const std::string& key) {
    return member(object, key, &Json::Value::isArray);
}

// Looking up a string key in anything but an object or null is an error in JsonCpp, hence the test
// before the lookup.
const Json::Value& ReplyReader::member(const Json::Value& object, const std::string& key,
                                       bool (Json::Value::*hasType)() const) {
    if (object.isObject() || object.isNull()) {
        const Json::Value& value = object[key];
        if (value.isNull() || (value.*hasType)()) return value;
    }
    valid_ = false;
    return Json::Value::nullSingleton();
}

}  // namespace dusk
