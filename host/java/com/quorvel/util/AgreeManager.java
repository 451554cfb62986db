package com.quorvel.util;

import com.quorvel.sandbox.Device;
import com.quorvel.sandbox.Sandbox;

/** What the library's terms-consent gate asks of the device. */
public final class AgreeManager {
    private AgreeManager() {}

    public static String agm_getLanguage() {
        return Device.language();
    }

    public static String agm_getPackage() {
        return Device.PACKAGE;
    }

    public static void agm_openUrl(String url) {
        Sandbox.log("web page " + url);
    }
}
