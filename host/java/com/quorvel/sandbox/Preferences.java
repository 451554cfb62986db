package com.quorvel.sandbox;

import java.io.IOException;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.UncheckedIOException;
import java.nio.file.Path;
import java.util.Properties;

/** Values by key, in a properties file that is written on every change. What does not parse reads as absent. */
public final class Preferences {
    private final Path file;
    private final Properties values = new Properties();

    public Preferences(Path file) {
        this.file = file;
        try {
            values.load(new StringReader(SafeFile.read(file)));
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("duskreaver: " + file + " is damaged: " + e.getMessage());
        }
    }

    public String getString(String key, String fallback) {
        return values.getProperty(key, fallback);
    }

    public boolean getBoolean(String key, boolean fallback) {
        return switch (getString(key, "")) {
            case "true" -> true;
            case "false" -> false;
            default -> fallback;
        };
    }

    public int getInt(String key, int fallback) {
        try {
            return Integer.parseInt(getString(key, ""));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public float getFloat(String key, float fallback) {
        try {
            return Float.parseFloat(getString(key, ""));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public void put(String key, Object value) {
        String text = value.toString();
        if (text.equals(values.setProperty(key, text))) return;

        StringWriter content = new StringWriter();
        try {
            values.store(content, null);
        } catch (IOException e) {
            throw new UncheckedIOException(e); // A StringWriter does not fail.
        }
        SafeFile.write(file, content.toString());
    }
}
