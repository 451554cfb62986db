#pragma once

#include <vector>

#include "engine/particles/Particle.h"

namespace dusk {

/// What the game's emitters keep for each particle beside the engine's own data, in the same order.
class ZoParticle {
public:
    /// The values between which something swings.
    struct Bounds {
        float low = 0;
        float high = 0;

        /// Turns `rate` round once `value` has reached the bound that it is heading for.
        void turn(float value, float& rate) const {
            if ((rate < 0 && value <= low) || (rate > 0 && value >= high)) rate = -rate;
        }
    };

    struct Extra {
        /// For a particle that was just born: its bounds are its start and end values.
        static Extra of(const Particle& particle, bool endless, Vec2 birthplace);

        /// Turns colour and size back at their bounds and keeps them within what can be drawn.
        void swing(Particle& particle) const;

        bool endless = false;
        Vec2 birthplace;  ///< where the emitter was in the world
        Bounds red, green, blue, alpha, size;
    };

    void init(size_t capacity) { extras_.assign(capacity, {}); }
    void copyParticle(size_t to, size_t from) { extras_[to] = extras_[from]; }
    Extra& operator[](size_t index) { return extras_[index]; }

private:
    std::vector<Extra> extras_;
};

}  // namespace dusk
