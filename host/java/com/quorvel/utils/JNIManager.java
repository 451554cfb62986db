package com.quorvel.utils;

import com.quorvel.sandbox.Device;

/** The Java end of the numbered-message bridge. Answers must be given on the engine's thread, between frames. */
public final class JNIManager {
    /** What stands behind the bridge. */
    public interface Services {
        /** {@code value} is {@link #NO_VALUE} for a message that carries none. */
        void handle(int message, int value, String... texts);
    }

    public static final int NO_VALUE = Integer.MIN_VALUE;

    private static Services services;

    private JNIManager() {}

    public static void setServices(Services newServices) {
        services = newServices;
    }

    // Called by the library.

    public static void sendMsg(int message) {
        services.handle(message, NO_VALUE);
    }

    public static void sendMsg(int message, int value) {
        services.handle(message, value);
    }

    public static void sendMsg(int message, String text) {
        services.handle(message, NO_VALUE, text);
    }

    public static void sendMsg(int message, String text, int value) {
        services.handle(message, value, text);
    }

    public static void sendMsg(int message, String first, String second, int value) {
        services.handle(message, value, first, second);
    }

    public static void sendMsg(int message, String first, String second, String third, String fourth, int value) {
        services.handle(message, value, first, second, third, fourth);
    }

    public static String getLanguage() {
        return Device.language();
    }

    public static String getNational() {
        return Device.country();
    }

    // Answers.

    public static native void recvMsg(int answer);

    public static native void recvMsgInt(int answer, int value);

    public static native void recvMsgChar(int answer, String text);

    public static native void recvMsgIntChar(int answer, int value, String text);

    public static native void callbackAchievement(String id);
}
