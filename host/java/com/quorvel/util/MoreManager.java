package com.quorvel.util;

import com.quorvel.sandbox.Device;

/** Starts the library's more-games service. */
public final class MoreManager {
    private static final int LANDSCAPE = 0;

    private MoreManager() {}

    /** This game is the only one that a desktop is known to have installed. */
    public static void start() {
        NativeInstallPackage(Device.PACKAGE);
        NativeMoreSet("AOS_PACKAGE", "webp", Device.country(), Device.PACKAGE, "", LANDSCAPE);
    }

    private static native void NativeMoreSet(
        String platformKey, String imageType, String country, String ownId, String extra, int screen);

    private static native void NativeInstallPackage(String packageId);
}
