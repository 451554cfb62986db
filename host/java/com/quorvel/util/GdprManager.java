package com.quorvel.util;

import com.quorvel.sandbox.Device;
import com.quorvel.sandbox.Sandbox;

/** What the library's GDPR gate asks of the device. */
public final class GdprManager {
    private GdprManager() {}

    public static String gdpr_getCountry() {
        return Device.country();
    }

    public static String gdpr_getLanguage() {
        return Device.language();
    }

    public static void gdpr_openUrl(String url) {
        Sandbox.log("web page " + url);
    }
}
