package com.quorvel.tembrook;

import java.nio.file.Path;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/** The command line, with defaults from the environment and the locale. */
final class Options {
    static final String USAGE = """
        Usage: duskreaver [options]

          --data-dir DIR   where saves and settings live (default: $XDG_DATA_HOME/duskreaver)
          --assets DIR     the built assets (default: assets, beside this program)
          --language CODE  ko, en, ja, zhs, zht, de, es, fr or pt (default: from the locale)
          --country CODE   two letters, such as US (default: from the locale)
          --help           show this text

        The mouse is a finger and Escape is the back key. In battle, WASD or the arrow
        keys move the hero and 1 to 7 press the skill buttons.
        """;

    private static final List<String> LANGUAGES = List.of("ko", "en", "ja", "zhs", "zht", "de", "es", "fr", "pt");
    private static final List<String> TRADITIONAL_CHINESE_COUNTRIES = List.of("TW", "HK", "MO");

    Path dataDir;
    Path assets = Path.of(System.getProperty("duskreaver.assets", "assets"));
    String language = languageOf(Locale.getDefault());
    String country = Locale.getDefault().getCountry();
    boolean help;
    final boolean hasDisplay;

    /** Throws IllegalArgumentException, with a message for the player, on a bad option. */
    Options(String[] arguments, Map<String, String> environment) {
        dataDir = dataHome(environment).resolve("duskreaver");
        hasDisplay = isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY")
            || isSet(environment, "SDL_VIDEODRIVER");

        for (int i = 0; i < arguments.length; ++i) {
            String[] nameAndValue = arguments[i].split("=", 2);
            String name = nameAndValue[0];
            if (name.equals("--help")) help = true;
            else if (nameAndValue.length == 2) set(name, nameAndValue[1]);
            else set(name, ++i < arguments.length ? arguments[i] : "");
        }
    }

    private void set(String name, String value) {
        switch (name) {
            case "--data-dir" -> dataDir = Path.of(check(name, value, !value.isEmpty(), "a folder"));
            case "--assets" -> assets = Path.of(check(name, value, !value.isEmpty(), "a folder"));
            case "--language" ->
                language = check(name, value, LANGUAGES.contains(value), "one of " + String.join(", ", LANGUAGES));
            case "--country" -> country = check(name, value, value.matches("[A-Za-z]{2}"), "a code of two letters");
            default -> throw new IllegalArgumentException("unknown option " + name);
        }
    }

    private static String check(String name, String value, boolean valid, String expected) {
        if (!valid) throw new IllegalArgumentException(name + " needs " + expected);
        return value;
    }

    private static boolean isSet(Map<String, String> environment, String name) {
        return !environment.getOrDefault(name, "").isEmpty();
    }

    private static Path dataHome(Map<String, String> environment) {
        Path configured = Path.of(environment.getOrDefault("XDG_DATA_HOME", ""));
        if (configured.isAbsolute()) return configured;
        return Path.of(environment.getOrDefault("HOME", System.getProperty("user.home")), ".local", "share");
    }

    /** The game tells the two Chinese scripts apart by the language code, where a locale uses the country. */
    private static String languageOf(Locale locale) {
        if (!locale.getLanguage().equals("zh")) return locale.getLanguage();
        return TRADITIONAL_CHINESE_COUNTRIES.contains(locale.getCountry()) ? "zht" : "zhs";
    }
}
