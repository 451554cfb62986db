#pragma once

#include <iosfwd>
#include <optional>

#include "engine/files/Plist.h"
#include "platform/OSConverter.h"
#include "support/FakeJni.h"

namespace dusk {

/// The game's Java side for a test, reached through the real JNI calls and exports. It records the bridge's
/// messages and answers only when told to. Shared preferences live in a file of the writable folder, so they
/// survive a restart.
class FakeJava : public FakeJni {
public:
    using Type = OSConverter::MESSAGE_TYPE;
    using Answer = OSConverter::Answer;

    struct Message {
        Type type;
        std::vector<std::string> texts;
        std::optional<int> value;

        bool operator==(const Message&) const = default;
    };

    static constexpr const char* activityClass = "com/quorvel/tembrook/TembrookActivity";
    static constexpr const char* bridgeClass = "com/quorvel/utils/JNIManager";

    /// Registers the activity's class name, as the activity does.
    FakeJava();

    std::string language = "en";
    std::string country = "US";

    /// Everything that was sent, oldest first.
    std::vector<Message> messages;
    std::vector<std::string> openedUrls;
    /// The preferences as texts; flags are "1" and "0".
    PlistDict preferences;

    std::vector<Message> sent(Type type) const;
    int count(Type type) const { return static_cast<int>(sent(type).size()); }

    void answer(Answer answer);
    void answer(Answer answer, int value);
    void answer(Answer answer, const std::string& text);
    void answer(Answer answer, int value, const std::string& text);
    void confirmAchievement(const std::string& id);

private:
    void defineBridge();
    void defineConsentHelpers();
    void definePreferences();
    void putPreference(const std::string& key, std::string text);
};

std::ostream& operator<<(std::ostream& out, const FakeJava::Message& message);

}  // namespace dusk
