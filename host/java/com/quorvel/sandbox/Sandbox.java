package com.quorvel.sandbox;

import com.quorvel.utils.JNIManager;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Stands in for the publisher's services, so that every road of the game can be played and nothing leaves the
 * machine. Purchases succeed and cost nothing, a video ends after a moment, and the cloud is a file.
 */
public final class Sandbox implements JNIManager.Services {
    // The numbers of the answers.
    private static final int PURCHASED = 0;
    private static final int PRICES = 1;
    private static final int VIDEO_ENDED = 7;
    private static final int SIGNED_IN = 13;
    private static final int SIGNED_OUT = 14;
    private static final int SUPPORT_REWARD = 23;
    private static final int VIDEO_READY = 25;
    private static final int CLOUD_SAVE = 28;

    private static final String PRICE_TEXTS = "Test $1|Test $2|Test $4|Test $12|Test $20|Test $45";
    private static final String NO_SUPPORT_REWARD = "-1";
    private static final long VIDEO_NANOSECONDS = 700_000_000;

    private record Answer(long due, Runnable delivery) {}

    private final Preferences account;
    private final Path cloudSave;
    private List<Answer> answers = new ArrayList<>();

    public Sandbox(Path dataDir) {
        account = new Preferences(dataDir.resolve("sandbox-account.properties"));
        cloudSave = dataDir.resolve("sandbox-cloud-save.txt");
        answer(() -> {
            JNIManager.recvMsgChar(PRICES, PRICE_TEXTS);
            JNIManager.recvMsg(VIDEO_READY);
        });
    }

    public static void log(String line) {
        System.out.println("sandbox: " + line);
    }

    /** Gives the answers that are due. What the game asks meanwhile is answered by a later call. */
    public void deliverAnswers() {
        if (answers.isEmpty()) return;
        List<Answer> waiting = answers;
        answers = new ArrayList<>();
        for (Answer answer : waiting) {
            if (System.nanoTime() - answer.due >= 0) answer.delivery.run();
            else answers.add(answer);
        }
    }

    @Override
    public void handle(int number, int value, String... texts) {
        Message message = Message.of(number);
        if (message == Message.STORE_CLOUD_SAVE) {
            if (account.getBoolean("signedIn", false)) SafeFile.write(cloudSave, texts[0]);
            return;
        }

        log(describe(message, value, texts));
        switch (message) {
            case PURCHASE -> purchase(value);
            case SHOW_REWARDED_VIDEO -> showVideo(value);
            case SIGN_IN -> signIn(value);
            case SIGN_OUT -> signOut();
            case UNLOCK_ACHIEVEMENT, SET_ACHIEVEMENT_STEPS -> answer(() -> JNIManager.callbackAchievement(texts[0]));
            case ASK_SUPPORT_REWARD -> answer(() -> JNIManager.recvMsgChar(SUPPORT_REWARD, NO_SUPPORT_REWARD));
            default -> {} // For pages, ads and analytics the log line is all.
        }
    }

    private void purchase(int product) {
        int order = account.getInt("orders", 0) + 1;
        account.put("orders", order);
        answer(() -> JNIManager.recvMsgIntChar(PURCHASED, product, "sandbox-order-" + order));
    }

    private void showVideo(int kind) {
        answers.add(new Answer(System.nanoTime() + VIDEO_NANOSECONDS, () -> {
            JNIManager.recvMsgInt(VIDEO_ENDED, kind);
            JNIManager.recvMsg(VIDEO_READY);
        }));
    }

    private void signIn(int followUp) {
        account.put("signedIn", true);
        String saved = SafeFile.read(cloudSave);
        answer(() -> {
            JNIManager.recvMsg(SIGNED_IN);
            if (!saved.isEmpty()) JNIManager.recvMsgChar(CLOUD_SAVE, saved);
            if (followUp != JNIManager.NO_VALUE) log(describe(Message.of(followUp), JNIManager.NO_VALUE));
        });
    }

    private void signOut() {
        account.put("signedIn", false);
        answer(() -> JNIManager.recvMsg(SIGNED_OUT));
    }

    private void answer(Runnable delivery) {
        answers.add(new Answer(System.nanoTime(), delivery));
    }

    private static String describe(Message message, int value, String... texts) {
        StringBuilder line = new StringBuilder(message.name().toLowerCase(Locale.ROOT).replace('_', ' '));
        for (String text : texts) line.append(" \"").append(text).append('"');
        if (value != JNIManager.NO_VALUE) line.append(' ').append(value);
        return line.toString();
    }
}
