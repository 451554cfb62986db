package com.quorvel.tembrook;

import com.quorvel.engine.Engine;
import com.quorvel.sandbox.Preferences;
import java.util.BitSet;

/**
 * Turns keys into fingers, because a mouse is only one: WASD and the arrows hold the pad, 1 to 7 the skill buttons.
 *
 * <p>These fingers are cancelled, never lifted. The battle takes both alike, but a menu that happens to lie under
 * one on another screen is not activated.
 */
final class KeyMap {
    // USB scancodes, which name a key's place whatever the keyboard's layout.
    private static final int[] LEFT = {4, 80};
    private static final int[] RIGHT = {7, 79};
    private static final int[] UP = {26, 82};
    private static final int[] DOWN = {22, 81};
    private static final int KEY_1 = 30;

    // The battle's controls, in design pixels. A fixed pad steers by where the finger is from its centre, so the keys
    // press that centre exactly. The options can move the pad inwards: the battle puts it there at first, and further
    // in once the pause menu has placed it anew.
    private static final float PAD_X = 133;
    private static final float FIRST_SHIFT = 31.68f;
    private static final float LATER_SHIFT = 52.8f;
    private static final float PAD_Y = 125;
    private static final float PAD_REACH = 120;
    private static final int SKILL_COUNT = 7;
    private static final float FIRST_SKILL_X = 555;
    private static final float SKILL_SPACING = 96;
    private static final float SKILL_Y = 67;

    // What the library tells the host, as far as the pad is concerned.
    private static final int SCENE_ENTERED = 32;
    private static final int ENTERED_BATTLE = 1;
    private static final String[] PAD_SETTINGS = {"_controllerType", "_padPosType"};

    private static final int PAD_FINGER = 1;
    private static final int SKILL_FINGER = 2;
    private static final int NO_SKILL = -1;

    private final Preferences preferences;
    private final BitSet held = new BitSet();
    private int activeSkill = NO_SKILL;
    private int padDx;
    private int padDy;
    private boolean padPlacedAnew;

    KeyMap(Preferences preferences) {
        this.preferences = preferences;
    }

    /** Takes every message of the library: a new battle places its pad afresh. */
    void noticeMessage(int message, int value) {
        if (message == SCENE_ENTERED && value == ENTERED_BATTLE) padPlacedAnew = false;
    }

    /** Takes the key of every setting that the library writes. The pause menu writes the pad's after each choice. */
    void noticeSetting(String key) {
        for (String setting : PAD_SETTINGS) {
            if (key.endsWith(setting)) padPlacedAnew = true;
        }
    }

    /** Takes what {@link Engine#nativeNextKey} answered. */
    void apply(int change) {
        if (change == 0) return;
        int key = Math.abs(change);
        boolean down = change > 0;
        held.set(key, down);

        int skill = key - KEY_1;
        if (skill >= 0 && skill < SKILL_COUNT) pressSkill(skill, down);
        else steer(axis(LEFT, RIGHT), axis(DOWN, UP));
    }

    /** The battle follows one finger on the buttons, so the newest key wins; an older one goes on after it. */
    private void pressSkill(int skill, boolean down) {
        if (down == (skill == activeSkill)) return;
        if (activeSkill != NO_SKILL) touchSkill(Engine.TOUCH_CANCELLED);
        activeSkill = down ? skill : held.get(KEY_1, KEY_1 + SKILL_COUNT).nextSetBit(0);
        if (activeSkill != NO_SKILL) touchSkill(Engine.TOUCH_BEGAN);
    }

    private void touchSkill(int phase) {
        Engine.nativeTouch(phase, SKILL_FINGER, FIRST_SKILL_X + SKILL_SPACING * activeSkill, SKILL_Y);
    }

    /** Every new direction is a new touch, since a floating pad adds up the moves of one. */
    private void steer(int dx, int dy) {
        if (dx == padDx && dy == padDy) return;
        float x = padX();
        if (padDx != 0 || padDy != 0) Engine.nativeTouch(Engine.TOUCH_CANCELLED, PAD_FINGER, x, PAD_Y);
        padDx = dx;
        padDy = dy;
        if (dx == 0 && dy == 0) return;

        float reach = PAD_REACH / (float) Math.hypot(dx, dy);
        Engine.nativeTouch(Engine.TOUCH_BEGAN, PAD_FINGER, x, PAD_Y);
        Engine.nativeTouch(Engine.TOUCH_MOVED, PAD_FINGER, x + dx * reach, PAD_Y + dy * reach);
    }

    /** The centre of a fixed pad; any point of the left half would do for one that follows the finger. */
    private float padX() {
        int slot = preferences.getInt("slotIndex", 0);
        if (preferences.getInt("gameData" + slot + "_padPosType", 0) != 1) return PAD_X;
        return PAD_X + (padPlacedAnew ? LATER_SHIFT : FIRST_SHIFT);
    }

    private int axis(int[] negative, int[] positive) {
        return (isHeld(positive) ? 1 : 0) - (isHeld(negative) ? 1 : 0);
    }

    private boolean isHeld(int[] keys) {
        for (int key : keys) {
            if (held.get(key)) return true;
        }
        return false;
    }
}
