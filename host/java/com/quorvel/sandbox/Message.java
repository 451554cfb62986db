package com.quorvel.sandbox;

/** The messages that the library sends. The numbers are the protocol. */
enum Message {
    PURCHASE(0),
    SHOW_BANNER(2),
    HIDE_BANNER(3),
    SHOW_MIDDLE_AD(4),
    HIDE_MIDDLE_AD(5),
    SHOW_INTERSTITIAL(6),
    SHOW_REWARDED_VIDEO(7),
    OPEN_STORE_PAGE(11),
    OPEN_PUBLISHER_PAGE(12),
    SIGN_IN(13),
    SIGN_OUT(14),
    SHOW_ACHIEVEMENTS(15),
    UNLOCK_ACHIEVEMENT(16),
    SHOW_LEADERBOARDS(17),
    SUBMIT_SCORE(18),
    ANALYTICS_EVENT(19),
    OPEN_FACEBOOK(20),
    OPEN_YOUTUBE(21),
    OPEN_HELP_DESK(22),
    ASK_SUPPORT_REWARD(23),
    SHARE(24),
    SET_ACHIEVEMENT_STEPS(26),
    STORE_CLOUD_SAVE(27),
    TIMED_ANALYTICS_EVENT(29),
    INTRO_ENDED(31),
    SCENE_ENTERED(32),
    FACEBOOK_TUTORIAL(33),
    FACEBOOK_ACHIEVEMENT(34),
    FACEBOOK_ACHIEVEMENT_UNLOCKED(35),
    UNKNOWN(-1);

    private final int number;

    Message(int number) {
        this.number = number;
    }

    static Message of(int number) {
        for (Message message : values()) {
            if (message.number == number) return message;
        }
        return UNKNOWN;
    }
}
