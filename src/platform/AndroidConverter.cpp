/*
 * Builds the JNI signature of each outgoing message from its arguments, and hands the Java side's
 * answers to `OSConverter`. The answers arrive in the exported functions at the end, whose names
 * JNI derives from the Java package, class and method, so renaming either side breaks the link.
 * Their bodies run inside `guarded`, and Java strings are turned into UTF-8 before they go on.
 */
#include "platform/AndroidConverter.h"

#include "platform/OSConverter.h"

namespace dusk {
namespace {

constexpr const char* javaClass = "com/quorvel/utils/JNIManager";

std::optional<std::string> askText(const char* method) {
    return jni::StaticMethod(javaClass, method, "()Ljava/lang/String;").callString();
}

}  // namespace

void AndroidConverter::sendMsg(jni::StaticMethod::Arguments arguments) {
    // JNI finds an overload by its exact signature, so the order of the arguments matters: a
    // number, a text and a number give "(ILjava/lang/String;I)V".
    std::string signature = "(";
    for (const auto& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    signature += ")V";
    jni::StaticMethod(javaClass, "sendMsg", signature.c_str()).callVoid(arguments);
}

std::string AndroidConverter::getLanguage() {
    return askText("getLanguage").value_or("");
}

std::string AndroidConverter::getNational() {
    return askText("getNational").value_or("def");
}

}  // namespace dusk

using dusk::OSConverter;
using dusk::jni::fromJava;
using dusk::jni::guarded;

void Java_com_quorvel_utils_JNIManager_recvMsg(JNIEnv*, jclass, jint number) {
    // The enum is based on int and can hold a number without an enumerator; the receiver drops
    // such an answer.
    guarded([&] { OSConverter::getInstance()->recvMsg(OSConverter::Answer{number}); });
}

void Java_com_quorvel_utils_JNIManager_recvMsgInt(JNIEnv*, jclass, jint number, jint value) {
    guarded([&] { OSConverter::getInstance()->recvMsg(OSConverter::Answer{number}, value); });
}

void Java_com_quorvel_utils_JNIManager_recvMsgChar(JNIEnv* env, jclass, jint number, jstring text) {
    guarded([&] {
        if (const auto utf8 = fromJava(env, text))
            OSConverter::getInstance()->recvMsg(OSConverter::Answer{number}, *utf8);
    });
}

void Java_com_quorvel_utils_JNIManager_recvMsgIntChar(JNIEnv* env, jclass, jint number, jint value, jstring text) {
    guarded([&] {
        if (const auto utf8 = fromJava(env, text)) {
            OSConverter::getInstance()->recvMsg(OSConverter::Answer{number}, value, *utf8);
        }
    });
}

void Java_com_quorvel_utils_JNIManager_callbackAchievement(JNIEnv* env, jclass, jstring id) {
    guarded([&] {
        if (const auto utf8 = fromJava(env, id)) OSConverter::getInstance()->callbackAchievement(*utf8);
    });
}
