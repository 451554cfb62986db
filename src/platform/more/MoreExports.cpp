/*
 * Translates the strings and numbers from Java into the types that `MoreManager` takes, and drops
 * calls whose arguments it does not know.
 */
#include "platform/more/MoreExports.h"

#include "engine/jni/Jni.h"
#include "platform/more/MoreManager.h"

using namespace dusk;

void Java_com_quorvel_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring platformKey, jstring imageType,
                                                     jstring country, jstring ownId, jstring extra, jint screen) {
    jni::guarded([&] {
        // A string that cannot be read becomes empty, which matches no platform key and no image
        // type.
        const auto text = [&](jstring string) { return jni::fromJava(env, string).value_or(""); };
        const bool android = text(platformKey) == "AOS_PACKAGE";
        const bool png = text(imageType) == "png";
        // `ownId` and `extra` are tested as pointers, since `text` would hide a null behind an
        // empty string. Nothing else is done with `extra`.
        if (!(android || text(platformKey) == "iOS_APPID") || !(png || text(imageType) == "webp") || !ownId || !extra)
            return;

        const MoreAudience audience{
            .platform = android ? QRVL_OS::android : QRVL_OS::ios,
            .screen = screen == 0 ? QRVL_SCREEN::landscape : QRVL_SCREEN::portrait,
            .ownId = text(ownId),
            .country = text(country),
        };
        MoreManager::getInstance()->connect_cdn(audience,
                                                png ? MoreManager::ImageType::png : MoreManager::ImageType::webp);
    });
}

void Java_com_quorvel_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass, jstring package) {
    jni::guarded([&] {
        if (const auto id = jni::fromJava(env, package)) MoreManager::getInstance()->setPackagename(*id);
    });
}
