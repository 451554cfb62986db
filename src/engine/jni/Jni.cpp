/*
 * Holds the process-wide VM pointer and wraps the JNI calls that the rest builds on. Calls that
 * can throw are followed by `clearException`, because most JNI functions must not be called while
 * an exception is pending.
 */
#include "engine/jni/Jni.h"

#include "engine/jni/Utf16.h"

namespace dusk::jni {
namespace {

JavaVM* theVM = nullptr;

}  // namespace

JavaVM* javaVM() {
    return theVM;
}

void setJavaVM(JavaVM* vm) {
    theVM = vm;
}

JNIEnv* env() {
    void* found = nullptr;
    // `GetEnv` only looks the environment up and never attaches the thread.
    return theVM && theVM->GetEnv(&found, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(found) : nullptr;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

LocalRef<jclass> findClass(JNIEnv* env, const char* name) {
    LocalRef<jclass> found(env->FindClass(name), {env});
    // A failed lookup returns null and also leaves an exception pending.
    clearException(env);
    return found;
}

LocalRef<jstring> toJava(JNIEnv* env, std::string_view text) {
    // Kept between calls: a cloud save needs up to a megabyte, and fresh pages cost more than the conversion.
    thread_local std::u16string utf16;
    toUtf16(text, utf16);
    const auto* units = reinterpret_cast<const jchar*>(utf16.data());
    LocalRef<jstring> made(env->NewString(units, static_cast<jsize>(utf16.size())), {env});
    clearException(env);
    return made;
}

std::optional<std::string> fromJava(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;

    const jsize length = env->GetStringLength(text);
    std::u16string utf16(length, u'\0');
    // Copies into our own buffer, so there are no pinned characters to release on the early
    // return.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (clearException(env)) return std::nullopt;
    return toUtf8(utf16);
}

}  // namespace dusk::jni
