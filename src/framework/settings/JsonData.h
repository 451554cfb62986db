#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace dusk {

/// A key-value store whose content is one JSON object, which can be kept in a file of the writable folder.
///
/// Nothing here throws. A getter answers its fallback for a member that is absent, null or of a type that does not
/// convert; it leaves an absent member behind as null. Text that does not parse leaves the store empty.
class JsonData {
public:
    int getInteger(const std::string& key, int fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = {});
    bool getBool(const std::string& key, bool fallback = false);
    float getFloat(const std::string& key, float fallback = 0);
    double getDouble(const std::string& key, double fallback = 0);

    /// These five write the file when auto-save is on.
    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);

    void setArray(const std::string& key, const Json::Value& value);
    Json::Value getArray(const std::string& key);
    /// Appends to the root, which becomes an array.
    void addArray(const Json::Value& value);

    const Json::Value& getRoot() const { return root_; }
    /// Replaces the whole content, without writing the file.
    void setRoot(Json::Value root) { root_ = std::move(root); }

    /// The content as styled text.
    std::string getJsonString() const;
    /// Answers whether the text parsed.
    bool setJsonString(std::string_view text);
    bool StringToJson(std::string_view text) { return setJsonString(text); }

    /// Empties the store and turns auto-save off.
    void clear();

    void setAutoSave(bool autoSave) { autoSave_ = autoSave; }
    bool getAutoSave() const { return autoSave_; }

    /// Writes with the safe write; a failure is logged, leaves the old file and answers false.
    bool SaveJson(const std::string& name = defaultFileName) const;
    /// A missing file leaves the content as it is. So does one that cannot be read, and then the answer is false.
    bool LoadJson(const std::string& name = defaultFileName);

protected:
    static constexpr const char* defaultFileName = "DefJsonData";

    /// Names the file that auto-save writes.
    void setFileName(std::string name) { fileName_ = std::move(name); }

private:
    Json::Value& member(const std::string& key);
    void set(const std::string& key, Json::Value value);

    Json::Value root_;
    bool autoSave_ = false;
    std::string fileName_;
};

}  // namespace dusk
