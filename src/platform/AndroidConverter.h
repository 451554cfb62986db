#pragma once

#include "engine/jni/StaticMethod.h"

namespace dusk {

/// The JNI half of the bridge; the game uses `OSConverter`. Every call looks its Java method up afresh, and does
/// nothing when that is missing.
class AndroidConverter {
public:
    /// Calls the overload of the Java side's `sendMsg` that takes these ints and texts, the message's number first.
    static void sendMsg(jni::StaticMethod::Arguments arguments);
    static std::string getLanguage();
    static std::string getNational();
};

}  // namespace dusk

// The Java side's answers. One that comes with a null string is ignored.
extern "C" {
JNIEXPORT void JNICALL Java_com_quorvel_utils_JNIManager_recvMsg(JNIEnv*, jclass, jint number);
JNIEXPORT void JNICALL Java_com_quorvel_utils_JNIManager_recvMsgInt(JNIEnv*, jclass, jint number, jint value);
JNIEXPORT void JNICALL Java_com_quorvel_utils_JNIManager_recvMsgChar(JNIEnv* env, jclass, jint number, jstring text);
JNIEXPORT void JNICALL Java_com_quorvel_utils_JNIManager_recvMsgIntChar(JNIEnv* env, jclass, jint number, jint value,
                                                                        jstring text);
JNIEXPORT void JNICALL Java_com_quorvel_utils_JNIManager_callbackAchievement(JNIEnv* env, jclass, jstring id);
}
