/*
 * Plays the Java half of the app for native code under test. The constructor registers handlers by
 * class, method name and JNI signature; calls from native code land in them and are recorded or
 * answered from this object's fields. In the other direction, `answer` and `confirmAchievement`
 * call the exported native functions just as Java would. Preferences are also kept in a file, so
 * they carry over to the next instance.
 */
#include "support/FakeJava.h"

#include <fstream>
#include <sstream>

#include "engine/files/Files.h"
#include "framework/java/JavaClassLookup.h"
#include "platform/AndroidConverter.h"

namespace dusk {
namespace {

// The JNI type code of a Java string, from which the method signatures below are put together.
const std::string javaString = "Ljava/lang/String;";
const std::string answersText = "()" + javaString;

/// The Java side's own file, so it goes past the engine's file functions and whatever faults a test puts in them.
std::string preferencesPath() {
    return files::writablePath("fake-preferences.plist");
}

// The preference methods take the key as their first argument; any other type there makes std::get
// throw.
const std::string& keyOf(const FakeJni::Arguments& arguments) {
    return std::get<std::string>(arguments[0]);
}

}  // namespace

FakeJava::FakeJava() {
    std::ostringstream stored;
    // If the file does not exist, nothing is copied and the text stays empty; whatever cannot be
    // parsed falls back to an empty dictionary.
    stored << std::ifstream(preferencesPath()).rdbuf();
    preferences = parsePlist(stored.str()).value_or(PlistDict());

    defineBridge();
    defineConsentHelpers();
    definePreferences();
    Java_com_quorvel_tembrook_TembrookActivity_nativeSetClassName(env(), nullptr,
                                                                  jni::toJava(env(), activityClass).get());
}

// Filters a copy, so the messages keep their order of arrival and the full record stays as it was.
std::vector<FakeJava::Message> FakeJava::sent(Type type) const {
    std::vector<Message> found = messages;
    std::erase_if(found, [&](const Message& message) { return message.type != type; });
    return found;
}

void FakeJava::answer(Answer answer) {
    Java_com_quorvel_utils_JNIManager_recvMsg(env(), nullptr, static_cast<int>(answer));
}

void FakeJava::answer(Answer answer, int value) {
    Java_com_quorvel_utils_JNIManager_recvMsgInt(env(), nullptr, static_cast<int>(answer), value);
}

void FakeJava::answer(Answer answer, const std::string& text) {
    // Held in a local so that the Java string lives until the native call has returned.
    const auto string = jni::toJava(env(), text);
    Java_com_quorvel_utils_JNIManager_recvMsgChar(env(), nullptr, static_cast<int>(answer), string.get());
}

void FakeJava::answer(Answer answer, int value, const std::string& text) {
    const auto string = jni::toJava(env(), text);
    Java_com_quorvel_utils_JNIManager_recvMsgIntChar(env(), nullptr, static_cast<int>(answer), value, string.get());
}

void FakeJava::confirmAchievement(const std::string& id) {
    Java_com_quorvel_utils_JNIManager_callbackAchievement(env(), nullptr, jni::toJava(env(), id).get());
}

void FakeJava::defineBridge() {
    // One handler serves all overloads by looking at the argument types. The first int is the
    // message type, strings are collected in order, and a later int becomes the value: (7, "a",
    // "b", 3) gives type 7, texts "a" and "b", value 3.
    const auto record = [this](const Arguments& arguments) {
        Message& message = messages.emplace_back(Message{Type{std::get<int>(arguments[0])}});
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            if (const auto* text = std::get_if<std::string>(&arguments[i])) message.texts.push_back(*text);
            if (const auto* value = std::get_if<int>(&arguments[i])) message.value = *value;
        }
        return Value();
    };
    const std::string& s = javaString;
    // JNI finds a method by name and signature together, so each overload needs its own entry. For
    // s + "I" the signature is "(ILjava/lang/String;I)V".
    for (const std::string& rest : {std::string(), std::string("I"), s, s + "I", s + s + "I", s + s + s + s + "I"}) {
        define(bridgeClass, "sendMsg", "(I" + rest + ")V", record);
    }
    // The field is read at the time of the call, so a test can change the language after
    // construction.
    define(bridgeClass, "getLanguage", answersText, [this](auto&) { return language; });
    define(bridgeClass, "getNational", answersText, [this](auto&) { return country; });
}

void FakeJava::defineConsentHelpers() {
    // Only notes the address, for both helper classes in the same list; nothing is opened.
    const auto openUrl = [this](const Arguments& arguments) {
        openedUrls.push_back(std::get<std::string>(arguments[0]));
        return Value();
    };
    const std::string terms = "com/quorvel/util/AgreeManager";
    define(terms, "agm_getLanguage", answersText, [this](auto&) { return language; });
    define(terms, "agm_getPackage", answersText, [](auto&) { return std::string("com.quorvel.tembrook"); });
    define(terms, "agm_openUrl", "(" + javaString + ")V", openUrl);

    const std::string gdpr = "com/quorvel/util/GdprManager";
    define(gdpr, "gdpr_getLanguage", answersText, [this](auto&) { return language; });
    define(gdpr, "gdpr_getCountry", answersText, [this](auto&) { return country; });
    define(gdpr, "gdpr_openUrl", "(" + javaString + ")V", openUrl);
}

void FakeJava::definePreferences() {
    // Registers one getter and setter pair. T follows from the return type of `read`, and `code`
    // is the matching JNI letter, used for the getter's default and result and for the setter's
    // value, so the two must agree.
    const auto defineType = [this]<class T>(const std::string& type, const std::string& code,
                                            T (PlistValue::*read)() const) {
        define(activityClass, "getSharedPreferences" + type, "(" + javaString + code + ")" + code,
               [this, read](const Arguments& arguments) {
                   const PlistValue* stored = preferences.find(keyOf(arguments));
                   // A key that was never stored yields the default that the caller passed as
                   // second argument.
                   return stored ? Value((stored->*read)()) : arguments[1];
               });
        define(activityClass, "putSharedPreferences" + type, "(" + javaString + code + ")V",
               [this](const Arguments& arguments) {
                   // The plus turns a bool into an int, so true is stored as "1" and not as
                   // "true"; an int or float keeps its value.
                   putPreference(keyOf(arguments), fmt::format("{}", +std::get<T>(arguments[1])));
                   return Value();
               });
    };
    defineType("Boolean", "Z", &PlistValue::asBool);
    defineType("Int", "I", &PlistValue::asInt);
    defineType("Float", "F", &PlistValue::asFloat);

    // Strings stand apart because their getter takes no default and their text needs no
    // conversion.
    define(activityClass, "getSharedPreferencesString", "(" + javaString + ")" + javaString,
           [this](const Arguments& arguments) { return preferences[keyOf(arguments)].asString(); });
    define(activityClass, "putSharedPreferencesString", "(" + javaString + javaString + ")V",
           [this](const Arguments& arguments) {
               putPreference(keyOf(arguments), std::get<std::string>(arguments[1]));
               return Value();
           });
}

// Rewrites the whole file on each change. The temporary stream closes at the end of the statement,
// so the data is on file before the Java call returns.
void FakeJava::putPreference(const std::string& key, std::string text) {
    preferences.set(key, std::move(text));
    std::ofstream(preferencesPath()) << writePlist(preferences);
}

// Makes messages readable in test output, for example: message 7 "a" "b" 3. The number at the end
// appears only if one was sent, and a sent 0 is shown too.
std::ostream& operator<<(std::ostream& out, const FakeJava::Message& message) {
    out << "message " << static_cast<int>(message.type);
    for (const std::string& text : message.texts) out << " \"" << text << '"';
    return message.value ? out << ' ' << *message.value : out;
}

}  // namespace dusk
