#pragma once

#include <jni.h>

// How the Java side sets up the more-games service.
extern "C" {

/// Starts the service. Ignored unless `platformKey` is "AOS_PACKAGE" or "iOS_APPID", `imageType` is "webp" or "png",
/// and `ownId` and `extra` are not null. `screen` is 0 for landscape.
JNIEXPORT void JNICALL Java_com_quorvel_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring platformKey,
                                                                       jstring imageType, jstring country,
                                                                       jstring ownId, jstring extra, jint screen);

/// Names a game that is installed on the device.
JNIEXPORT void JNICALL Java_com_quorvel_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass, jstring package);
}
