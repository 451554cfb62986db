package com.quorvel.sandbox;

/** What a phone would say about itself. */
public final class Device {
    public static final String PACKAGE = "com.quorvel.tembrook";

    private static String language = "en";
    private static String country = "";

    private Device() {}

    public static void set(String newLanguage, String newCountry) {
        language = newLanguage;
        country = newCountry;
    }

    public static String language() {
        return language;
    }

    public static String country() {
        return country;
    }
}
