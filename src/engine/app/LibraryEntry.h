#pragma once

#include <jni.h>

/// Defined by the game and called once, when a Java program loads the library. It creates the application object.
extern "C" JNIEXPORT void engine_app_init(JNIEnv* env);
