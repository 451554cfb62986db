/*
 * Forwards the questions and page requests of the two consent gates to static methods of two Java
 * classes, through one helper for each method signature.
 */
#include "platform/consent/ConsentJava.h"

#include "engine/jni/StaticMethod.h"

namespace dusk {
namespace {

// Classes and methods are found by these strings at run time, so a renaming on the Java side must
// be repeated here.
constexpr const char* termsClass = "com/quorvel/util/AgreeManager";
constexpr const char* gdprClass = "com/quorvel/util/GdprManager";

// For methods that take nothing and return a String; no answer becomes "".
std::string ask(const char* javaClass, const char* method) {
    return jni::StaticMethod(javaClass, method, "()Ljava/lang/String;").callString().value_or("");
}

// For methods that take one String and return nothing.
void tell(const char* javaClass, const char* method, const std::string& text) {
    jni::StaticMethod(javaClass, method, "(Ljava/lang/String;)V").callVoid({text});
}

}  // namespace

std::string agm_getDeviceLanguage() {
    return ask(termsClass, "agm_getLanguage");
}
std::string agm_getPackageName() {
    return ask(termsClass, "agm_getPackage");
}
void agm_openUrl(const std::string& url) {
    tell(termsClass, "agm_openUrl", url);
}

std::string gdpr_getDeviceCountry() {
    return ask(gdprClass, "gdpr_getCountry");
}
std::string gdpr_getDeviceLanguage() {
    return ask(gdprClass, "gdpr_getLanguage");
}
void gdpr_openUrl(const std::string& url) {
    tell(gdprClass, "gdpr_openUrl", url);
}

}  // namespace dusk
