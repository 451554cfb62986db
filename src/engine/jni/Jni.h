#pragma once

#include <jni.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

/// The basics of talking to Java. Nothing here leaves a Java exception pending or a local reference behind.
namespace dusk::jni {

/// Null when no Java program has loaded the library, as in the tools.
JavaVM* javaVM();
void setJavaVM(JavaVM* vm);

/// The calling thread's environment; null without a VM or on a thread that is not attached.
JNIEnv* env();

/// Clears the pending Java exception and answers whether there was one.
bool clearException(JNIEnv* env);

struct LocalRefDeleter {
    JNIEnv* env = nullptr;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

/// Owns a local reference, such as a `jstring`.
template <class Reference>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Reference>, LocalRefDeleter>;

/// Null when there is no such class.
LocalRef<jclass> findClass(JNIEnv* env, const char* name);

/// Texts cross as UTF-16, because JNI's own "UTF-8" garbles the zero and everything beyond U+FFFF.
LocalRef<jstring> toJava(JNIEnv* env, std::string_view text);
/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv* env, jstring text);

/// Runs the body of an exported function. A C++ exception is logged and gives a zero result, for it must not unwind
/// into Java.
template <class Body>
auto guarded(Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& exception) {
        logError("A call from Java failed: {}", exception.what());
        return decltype(body())();
    }
}

}  // namespace dusk::jni
