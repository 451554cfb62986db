#pragma once

namespace dusk {

/// The phases of one use of a skill.
struct ExSkillState {
    enum State {
        ready = 1,  ///< Idle, or begun and not yet updated.
        cooldown = 2,
        casting = 3,
        channeling = 4,
        hit = 5,
        finish = 6,
        recover = 7,
        delay = 8,
        parked = 9,  ///< Used up until the effect that it made ends.
    };
};

}  // namespace dusk
