/*
 * Resolves a static Java method in steps: the calling thread's JNI environment, then the activity
 * class, then the method id, giving up at the first step that fails. The class is looked up by a
 * name that arrives through nativeSetClassName, so each lookup made before that call fails.
 */
#include "framework/java/JavaClassLookup.h"

#include <utility>

namespace dusk {
namespace {

// Empty until Java registers a name; getMyJavaClassID then skips the search and only logs.
std::string registeredClassName;

template <class... Args>
void logFailure(fmt::format_string<Args...> format, Args&&... args) {
    logInfo("libInAppPurchaseMgr: {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

JNIEnv* getMyJavaJNIEnv() {
    JavaVM* vm = jni::javaVM();
    if (!vm) {
        logFailure("The Java VM is missing");
        return nullptr;
    }

    void* env = nullptr;
    // GetEnv only looks the thread up. JNI_EDETACHED means that the VM does not know it, which
    // attaching can cure; the other errors are final.
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);

    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
        logFailure("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    if (status == JNI_EVERSION) logFailure("JNI interface version 1.4 not supported");
    logFailure("Failed to get the environment using GetEnv()");
    return nullptr;
}

jni::LocalRef<jclass> getMyJavaClassID(JNIEnv* env) {
    jni::LocalRef<jclass> activity;
    if (!registeredClassName.empty()) activity = jni::findClass(env, registeredClassName.c_str());
    if (!activity) logFailure("Failed to find class of {}", registeredClassName);
    return activity;
}

bool getMyJavaClassStaticMethodInfo(jni::StaticMethod& info, const char* methodName, const char* signature) {
    JNIEnv* env = getMyJavaJNIEnv();
    if (!env) return false;
    jni::LocalRef<jclass> activity = getMyJavaClassID(env);
    if (!activity) return false;

    // The class reference moves into `info`, which is overwritten even when the method is not
    // found.
    info = jni::StaticMethod(env, std::move(activity), methodName, signature);
    if (!info) logFailure("Failed to find static method id of {}", methodName);
    return static_cast<bool>(info);
}

std::string getPhoneNumber() {
    return {};
}

std::string getDeviceModel() {
    return {};
}

}  // namespace dusk

void Java_com_quorvel_tembrook_TembrookActivity_nativeSetClassName(JNIEnv* env, jclass, jstring name) {
    dusk::jni::guarded([&] {
        // A name that cannot be converted leaves the earlier one in place.
        if (const auto text = dusk::jni::fromJava(env, name)) dusk::registeredClassName = *text;
    });
}
