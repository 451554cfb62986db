#pragma once

#include <string>

namespace dusk {

/// What the framework needs to know of the running game, which lives in the layers above it.
///
/// The application installs the real one at launch. Until then this base answers: slot 0, time 0, no costume.
class GameContext {
public:
    static const GameContext& get();
    /// The caller keeps `context` alive while it is installed. Null puts the base back.
    static void install(const GameContext* context);

    virtual ~GameContext() = default;

    /// The save slot in use, which names the per-slot settings.
    virtual int currentSlot() const { return 0; }
    /// The battle's clock, in seconds.
    virtual float gameTime() const { return 0; }
    /// The name of the first costume that the hero wears; empty when he wears none.
    virtual std::string wornCostume() const { return {}; }
};

}  // namespace dusk
