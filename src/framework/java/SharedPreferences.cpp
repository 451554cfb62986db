#include "framework/java/SharedPreferences.h"

#include "framework/java/JavaClassLookup.h"

namespace dusk {
namespace {

jni::StaticMethod activityMethod(const char* name, const char* signature) {
    jni::StaticMethod method;
    // The answer can be dropped: a failed lookup is logged already, and the caller gets an
    // unresolved method.
    getMyJavaClassStaticMethodInfo(method, name, signature);
    return method;
}

}  // namespace

bool getSharedPreferencesBooleanJNI(std::string_view key, bool fallback) {
    // The fallback travels to Java, which applies it, so it has no effect when the lookup fails.
    return activityMethod("getSharedPreferencesBoolean", "(Ljava/lang/String;Z)Z").callBool({key, fallback});
}

int getSharedPreferencesIntJNI(std::string_view key, int fallback) {
    return activityMethod("getSharedPreferencesInt", "(Ljava/lang/String;I)I").callInt({key, fallback});
}

float getSharedPreferencesFloatJNI(std::string_view key, float fallback) {
    return activityMethod("getSharedPreferencesFloat", "(Ljava/lang/String;F)F").callFloat({key, fallback});
}

std::string getSharedPreferencesStringJNI(std::string_view key) {
    const auto method = activityMethod("getSharedPreferencesString", "(Ljava/lang/String;)Ljava/lang/String;");
    // A call without a result becomes "", which the caller cannot tell from a stored empty string.
    return method.callString({key}).value_or("");
}

void putSharedPreferencesBooleanJNI(std::string_view key, bool value) {
    activityMethod("putSharedPreferencesBoolean", "(Ljava/lang/String;Z)V").callVoid({key, value});
}

void putSharedPreferencesIntJNI(std::string_view key, int value) {
    activityMethod("putSharedPreferencesInt", "(Ljava/lang/String;I)V").callVoid({key, value});
}

void putSharedPreferencesFloatJNI(std::string_view key, float value) {
    activityMethod("putSharedPreferencesFloat", "(Ljava/lang/String;F)V").callVoid({key, value});
}

void putSharedPreferencesStringJNI(std::string_view key, std::string_view value) {
    activityMethod("putSharedPreferencesString", "(Ljava/lang/String;Ljava/lang/String;)V").callVoid({key, value});
}

}  // namespace dusk
