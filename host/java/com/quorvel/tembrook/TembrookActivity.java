package com.quorvel.tembrook;

import com.quorvel.engine.Engine;
import com.quorvel.sandbox.Device;
import com.quorvel.sandbox.Preferences;
import com.quorvel.sandbox.Sandbox;
import com.quorvel.util.MoreManager;
import com.quorvel.utils.JNIManager;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.locks.LockSupport;

/** The desktop's activity: it loads the game's library, drives its frames and keeps its shared preferences. */
public final class TembrookActivity {
    private static final int EXIT_FAILED = 1;
    private static final int EXIT_USAGE = 2;

    private static Preferences preferences;
    private static Sandbox sandbox;
    private static KeyMap keys;

    private TembrookActivity() {}

    public static void main(String[] arguments) {
        Options options;
        try {
            options = new Options(arguments, System.getenv());
        } catch (IllegalArgumentException e) {
            System.exit(complain(e.getMessage() + " (try --help)", EXIT_USAGE));
            return;
        }
        if (options.help) System.out.print(Options.USAGE);
        else System.exit(play(options));
    }

    private static int play(Options options) {
        if (!Files.isDirectory(options.assets)) return complain("no assets folder at " + options.assets, EXIT_FAILED);
        if (!options.hasDisplay) return complain("no display: set DISPLAY or WAYLAND_DISPLAY", EXIT_FAILED);
        try {
            Files.createDirectories(options.dataDir);
        } catch (IOException e) {
            return complain("cannot make the data folder " + options.dataDir, EXIT_FAILED);
        }

        onCreate(options.dataDir.toString(), options.language, options.country);
        if (!Engine.nativeStart(options.assets.toString(), options.dataDir.toString())) return EXIT_FAILED;
        MoreManager.start();
        runFrames();
        return Engine.nativeStop() ? 0 : EXIT_FAILED;
    }

    /** Sets up the Java side and loads the library; everything short of starting the engine. */
    static void onCreate(String dataDir, String language, String country) {
        Device.set(language, country);
        preferences = new Preferences(Path.of(dataDir, "preferences.properties"));
        sandbox = new Sandbox(Path.of(dataDir));
        keys = new KeyMap(preferences);
        JNIManager.setServices((message, value, texts) -> {
            keys.noticeMessage(message, value);
            sandbox.handle(message, value, texts);
        });

        System.loadLibrary("duskreaver");
        nativeSetClassName(TembrookActivity.class.getName().replace('.', '/'));
    }

    static KeyMap keys() {
        return keys;
    }

    private static void runFrames() {
        long due = System.nanoTime();
        while (Engine.nativeRunFrame()) {
            // One key change a frame, so that the game sees even the shortest press.
            keys.apply(Engine.nativeNextKey());
            deliverAnswers();

            // A late frame is not made up for.
            due = Math.max(due + Engine.nativeFrameInterval(), System.nanoTime());
            for (long left; (left = due - System.nanoTime()) > 0; ) LockSupport.parkNanos(left);
        }
    }

    static void deliverAnswers() {
        sandbox.deliverAnswers();
    }

    private static int complain(String problem, int status) {
        System.err.println("duskreaver: " + problem);
        return status;
    }

    private static native void nativeSetClassName(String name);

    // Called by the library.

    public static boolean getSharedPreferencesBoolean(String key, boolean fallback) {
        return preferences.getBoolean(key, fallback);
    }

    public static int getSharedPreferencesInt(String key, int fallback) {
        return preferences.getInt(key, fallback);
    }

    public static float getSharedPreferencesFloat(String key, float fallback) {
        return preferences.getFloat(key, fallback);
    }

    public static String getSharedPreferencesString(String key) {
        return preferences.getString(key, "");
    }

    public static void putSharedPreferencesBoolean(String key, boolean value) {
        preferences.put(key, value);
        keys.noticeSetting(key);
    }

    public static void putSharedPreferencesInt(String key, int value) {
        preferences.put(key, value);
        keys.noticeSetting(key);
    }

    public static void putSharedPreferencesFloat(String key, float value) {
        preferences.put(key, value);
    }

    public static void putSharedPreferencesString(String key, String value) {
        preferences.put(key, value);
    }
}
