package com.quorvel.tembrook;

import com.quorvel.engine.Engine;
import com.quorvel.util.MoreManager;
import com.quorvel.utils.JNIManager;

/** Drives the real host classes against BridgeProbe.cpp. Arguments: a scenario and the data folder. */
final class BridgeProbe {
    private static final int KEY_W = 26;
    private static final int KEY_S = 22;
    private static final int KEY_RIGHT = 79;
    private static final int KEY_1 = 30;
    private static final int KEY_7 = 36;
    private static final int SCENE_ENTERED = 32;
    private static final int ENTERED_BATTLE = 1;

    private BridgeProbe() {}

    public static void main(String[] arguments) throws InterruptedException {
        String dataDir = arguments[1];
        TembrookActivity.onCreate(dataDir, "ko", "KR");
        Engine.nativeStart(dataDir, dataDir);
        switch (arguments[0]) {
            case "bridge" -> crossTheBridge();
            case "keys" -> pressKeys(TembrookActivity.keys());
            default -> nativeCountStart();
        }
        Engine.nativeStop();
    }

    private static void crossTheBridge() throws InterruptedException {
        MoreManager.start();
        nativeSendEverything();
        while (!nativeVideoHasEnded()) {
            TembrookActivity.deliverAnswers();
            Engine.nativeRunFrame();
            Thread.sleep(5);
        }

        // The answers that the sandbox never gives, and some that no Java side should.
        JNIManager.recvMsg(36);
        JNIManager.recvMsgChar(37, "pending 😈");
        JNIManager.recvMsg(38);
        JNIManager.recvMsgChar(37, null);
        JNIManager.recvMsgIntChar(0, 1, null);
        JNIManager.callbackAchievement(null);
        nativeReport();

        JNIManager.setServices(null);
        nativeCallWhatFails();
    }

    private static void pressKeys(KeyMap keys) {
        Engine.nativeRunFrame();
        press(keys, KEY_RIGHT, KEY_7, KEY_W, -KEY_RIGHT, KEY_1, -KEY_1, -KEY_7, -KEY_W);

        // The pad moved inwards by the options, as a battle places it and as the pause menu places it again.
        TembrookActivity.putSharedPreferencesInt("gameData0_padPosType", 1);
        press(keys, KEY_W, -KEY_W);
        JNIManager.sendMsg(SCENE_ENTERED, ENTERED_BATTLE);
        press(keys, KEY_S, -KEY_S);
        TembrookActivity.putSharedPreferencesBoolean("gameData0_controllerType", true);
        press(keys, KEY_W, -KEY_W);
    }

    private static void press(KeyMap keys, int... changes) {
        for (int change : changes) {
            keys.apply(change);
            Engine.nativeRunFrame();
        }
    }

    private static native void nativeSendEverything();

    private static native boolean nativeVideoHasEnded();

    private static native void nativeReport();

    private static native void nativeCallWhatFails();

    private static native void nativeCountStart();
}
