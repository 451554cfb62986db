/*
 * Keeps all content in one JSON value. Access by key goes through member(), which makes the root
 * an object first, so even a getter can change the content. The typed setters go on through set(),
 * the one place that auto-saves; other changes stay in memory until a typed setter or SaveJson
 * writes them.
 */
#include "framework/settings/JsonData.h"

#include "engine/files/Files.h"
#include "framework/settings/JsonText.h"

namespace dusk {
namespace {

// JsonCpp converts null to 0, false or "", so null is ruled out to let the fallback win. The
// as...() calls throw on a value that does not convert, hence the check before them.
bool convertsTo(const Json::Value& value, Json::ValueType type) {
    return !value.isNull() && value.isConvertibleTo(type);
}

}  // namespace

int JsonData::getInteger(const std::string& key, int fallback) {
    const Json::Value& value = member(key);
    // A stored 3.7 gives 3 and true gives 1, but the text "5" gives the fallback, as strings do
    // not convert to numbers.
    return convertsTo(value, Json::intValue) ? value.asInt() : fallback;
}

std::string JsonData::getString(const std::string& key, const std::string& fallback) {
    const Json::Value& value = member(key);
    // Numbers and booleans come back as text; arrays and objects give the fallback.
    return convertsTo(value, Json::stringValue) ? value.asString() : fallback;
}

bool JsonData::getBool(const std::string& key, bool fallback) {
    const Json::Value& value = member(key);
    return convertsTo(value, Json::booleanValue) ? value.asBool() : fallback;
}

float JsonData::getFloat(const std::string& key, float fallback) {
    const Json::Value& value = member(key);
    return convertsTo(value, Json::realValue) ? value.asFloat() : fallback;
}

double JsonData::getDouble(const std::string& key, double fallback) {
    const Json::Value& value = member(key);
    return convertsTo(value, Json::realValue) ? value.asDouble() : fallback;
}

void JsonData::setInteger(const std::string& key, int value) {
    set(key, value);
}
void JsonData::setString(const std::string& key, const std::string& value) {
    set(key, value);
}
void JsonData::setBool(const std::string& key, bool value) {
    set(key, value);
}
void JsonData::setFloat(const std::string& key, float value) {
    set(key, value);
}
void JsonData::setDouble(const std::string& key, double value) {
    set(key, value);
}

void JsonData::setArray(const std::string& key, const Json::Value& value) {
    member(key) = value;
}

Json::Value JsonData::getArray(const std::string& key) {
    // This is a copy: changes to it count only once setArray puts it back.
    return member(key);
}

void JsonData::addArray(const Json::Value& value) {
    // A root of another type is dropped, members included.
    if (!root_.isArray()) root_ = Json::arrayValue;
    root_.append(value);
}

std::string JsonData::getJsonString() const {
    return root_.toStyledString();
}

bool JsonData::setJsonString(std::string_view text) {
    const auto parsed = parseJson(text);
    root_ = parsed.value_or(Json::nullValue);
    return parsed.has_value();
}

void JsonData::clear() {
    autoSave_ = false;
    root_ = Json::nullValue;
}

bool JsonData::SaveJson(const std::string& name) const {
    return files::writeSafely(files::writablePath(name), getJsonString());
}

bool JsonData::LoadJson(const std::string& name) {
    const std::string path = files::writablePath(name);
    const auto text = files::read(path);
    if (text) setJsonString(*text);
    // A missing file counts as success and one that exists but gave no text does not; JsonStorage
    // decides on auto-save by this.
    return text || !files::exists(path);
}

Json::Value& JsonData::member(const std::string& key) {
    // String keys need an object, so an array root built by addArray is replaced here.
    if (!root_.isObject()) root_ = Json::objectValue;
    return root_[key];
}

void JsonData::set(const std::string& key, Json::Value value) {
    member(key) = std::move(value);
    if (autoSave_ && !fileName_.empty()) SaveJson(fileName_);
}

}  // namespace dusk
