#pragma once

#include <string>

#include "engine/jni/StaticMethod.h"

// Finds static methods of the game's activity, whose class name the Java side registers at start-up.
// Every failure is logged and gives null or false.

namespace dusk {

/// The calling thread's environment. A thread that the VM does not know yet is attached.
JNIEnv* getMyJavaJNIEnv();
jni::LocalRef<jclass> getMyJavaClassID(JNIEnv* env);
bool getMyJavaClassStaticMethodInfo(jni::StaticMethod& info, const char* methodName, const char* signature);

/// The game asks the device for neither: both are always empty.
std::string getPhoneNumber();
std::string getDeviceModel();

}  // namespace dusk

extern "C" JNIEXPORT void JNICALL Java_com_quorvel_tembrook_TembrookActivity_nativeSetClassName(JNIEnv* env, jclass,
                                                                                                jstring name);
